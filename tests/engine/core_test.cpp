/*
 * Exercises the engine's core: text patterns, events, globals, the frame loop, routines and worker
 * tasks. Most tests create a Sandbox first, tie work to a QObject owner, and then move the clock
 * by hand with Step, Advance or RestAfter. They check two things: what has run by then, and how
 * many seconds the loop may rest before its next frame. A waker set on the loop shows when
 * something started from outside a frame cuts such a rest short.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/tasks.h"
#include "engine/core/weak.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

// Doubled braces stand for literal ones, so "{{{2}}}" is "{", argument 2 and "}", giving "{True}".
// The text "{1}" put in for {0} is not scanned again, and an empty optional leaves nothing, hence
// the trailing space.
TEST(Format, SubstitutesInOnePass) {
  EXPECT_EQ(Format("{1} {0} {{{2}}} {3}", "{1}", 2.5, true, std::optional<int>()),
            "2.5 {1} {True} ");
}

TEST(Format, RefusesBrokenPatterns) {
  // With a single argument only index 0 exists, so "{1}" is refused like a malformed index, and so
  // is a number too large for a 32-bit int.
  for (const char* pattern : {"{", "}", "{}", "{x}", "{-0}", "{1}", "{99999999999}"}) {
    EXPECT_THROW(Format(pattern, "only"), FormatError) << pattern;
  }
}

TEST(Event, SurvivesChangesDuringDelivery) {
  // Held by pointer so that one of its own handlers can destroy it.
  auto event = std::make_unique<Event<int>>();
  QObject first, removed, last;
  auto deleted = std::make_unique<QObject>();
  QStringList calls;
  // The first handler changes the list that is being walked: one later listener is removed, the
  // owner of another dies and a new one is added. None of these three may run in this delivery.
  event->Add(&first, [&](int value) {
    calls << Format("first {0}", value);
    event->Remove(&removed);
    deleted.reset();
    event->Add(&first, [&] { calls << "added"; });
  });
  event->Add(&removed, [&] { calls << "removed"; });
  event->Add(deleted.get(), [&] { calls << "deleted"; });
  event->Add(&last, [&] {
    calls << "last";
    // From here on the delivery must not touch the event, although its call operator is still on
    // the stack. The handlers queued behind this one are dropped with it.
    event.reset();
  });
  event->Add(&last, [&] { calls << "after the event's end"; });

  (*event)(7);
  EXPECT_THAT(calls, ElementsAre("first 7", "last"));
}

TEST(Global, IsFreshAfterAReset) {
  Sandbox sandbox;
  // The object is made on first use and shared by type, so the next line sees the same list
  // without passing it on.
  Global<QStringList>() << "kept";
  EXPECT_EQ(Global<QStringList>().size(), 1);
  sandbox.ResetGlobals();
  EXPECT_TRUE(Global<QStringList>().isEmpty());
}

TEST(FrameLoop, RunsFixedStepsAndContainsExceptions) {
  Sandbox sandbox;
  sandbox.AllowExceptions();
  QObject owner;
  int fixed_steps = 0;
  FrameLoop& loop = FrameLoop::Instance();
  // Steps of one second make the count easy to follow: advancing by 3 s gives three fixed steps.
  loop.SetFixedStep(1);
  // Registered ahead of the counting hook on purpose: a count of 3 shows that the exception stops
  // neither the hooks after it nor the steps that follow.
  loop.EveryFrame(Phase::kFixedUpdate, &owner, [] { throw Error("broken hook"); });
  loop.EveryFrame(Phase::kFixedUpdate, &owner, [&] { ++fixed_steps; });

  sandbox.Advance(3);
  EXPECT_EQ(fixed_steps, 3);
  EXPECT_TRUE(sandbox.Logged("broken hook"));
}

// Both helpers take their argument by value, because a coroutine outlives the full expression that
// calls it and a reference to a temporary would dangle at the co_await.
Routine Waiting(Wait wait) { co_await wait; }
Routine Awaiting(Completion<int> reply) { co_await reply; }

// The clock starts on a whole second, so after 0.2 s a rest ends at 1 s.
constexpr double kToNextSecond = 0.8 + FrameLoop::kPastTheSecond;

// Each case starts one kind of work, lets 0.2 s pass and compares the remaining rest. A timer of
// 0.5 s leaves 0.3 s; one of 30 s is cut off at the next whole second. A condition or a tween has
// to be looked at in each frame, while an awaited reply needs no polling, as its arrival wakes the
// loop.
TEST(FrameLoop, RestsWhileNothingMovesAndUntilATimerFallsDue) {
  constexpr double kFrame = 1.0 / 60;
  const struct {
    const char* what;
    std::function<void(QObject*)> start;
    double rest;
  } kCases[] = {
      {"nothing", [](QObject*) {}, kToNextSecond},
      {"game time", [](QObject* owner) { CallAfter(owner, 0.5, [] {}); }, 0.3},
      {"real time", [](QObject* owner) { StartRoutine(owner, Waiting(RealSeconds(0.5))); }, 0.3},
      {"a long wait", [](QObject* owner) { CallAfter(owner, 30, [] {}); }, kToNextSecond},
      {"a condition",
       [](QObject* owner) { StartRoutine(owner, Waiting(Until([] { return false; }))); }, kFrame},
      {"a reply", [](QObject* owner) { StartRoutine(owner, Awaiting({})); }, kToNextSecond},
      {"a tween", [](QObject* owner) { Tween::Value(owner, 0, 1, 5, [](double) {}); }, kFrame},
      {"a hook",
       [](QObject* owner) {
         // This hook asks for another frame each time it runs, which keeps the loop at full pace.
         FrameLoop::Instance().EveryFrame(Phase::kUpdate, owner,
                                          [] { FrameLoop::Instance().Wake(); });
       },
       kFrame},
  };
  for (const auto& [what, start, rest] : kCases) {
    // A new Sandbox for each case keeps earlier work out of the measurement. The owner is declared
    // after it and so is destroyed before it.
    Sandbox sandbox;
    QObject owner;
    start(&owner);
    EXPECT_NEAR(sandbox.RestAfter(0.2), rest, 1e-3) << what;
  }
}

TEST(FrameLoop, GoesOnAShortWhileAfterTheLastWishAndRestsAgainOnceATimerHasFired) {
  Sandbox sandbox;
  QObject owner;
  bool fired = false;
  CallAfter(&owner, 0.5, [&] { fired = true; });
  EXPECT_NEAR(sandbox.RestAfter(0.2), 0.3, 1e-3);
  // The program waits as long as it was told, and that one frame fires the timer.
  sandbox.Step(1, 0.3);
  EXPECT_TRUE(fired);
  // No timer is left by now, so this wish alone keeps the loop at full pace for a while.
  FrameLoop::Instance().Wake();
  EXPECT_NEAR(FrameLoop::Instance().TimeToNextFrame(), 1.0 / 60, 1e-9);
  // Half the wakeful time after the wish the loop still runs at full pace. The last check comes
  // one and a half times that span after it, when the wish has lapsed and the rest reaches to the
  // next whole second: 1 - 0.65 = 0.35.
  EXPECT_NEAR(sandbox.RestAfter(FrameLoop::kWakefulness / 2), 1.0 / 60, 1e-9);
  // At 0.65 s.
  EXPECT_NEAR(sandbox.RestAfter(FrameLoop::kWakefulness), 0.35 + FrameLoop::kPastTheSecond, 1e-3);
}

TEST(FrameLoop, AtRestIsWokenOnceByAWishFromAnyThread) {
  Sandbox sandbox;
  FrameLoop& loop = FrameLoop::Instance();
  // Atomic because a worker thread may call the waker.
  std::atomic<int> wakes = 0;
  loop.SetWaker([&] { ++wakes; });
  // The waker is called only for a loop at rest, so each part of this test first makes sure that
  // it is resting.
  ASSERT_GT(sandbox.RestAfter(0.2), Sandbox::kFrame);
  loop.Wake();
  // The first wish has ended the rest already, so this one does not call the waker again.
  loop.Wake();
  EXPECT_EQ(wakes, 1);

  ASSERT_GT(sandbox.RestAfter(0.2), Sandbox::kFrame);
  QObject owner;
  bool delivered = false;
  RunOnWorker(
      Worker::kPool, &owner, [] {}, [&] { delivered = true; });
  // Waiting here makes the count certain: the finished job has asked for a frame by now, but its
  // continuation runs only in the Step below.
  WaitForWorkers();
  EXPECT_EQ(wakes, 2);
  sandbox.Step();
  EXPECT_TRUE(delivered);

  // So does a reply that a routine awaits.
  const Completion<int> reply;
  // The routine gets its own copy of the completion, yet answering the local one reaches it, so
  // copies share their state.
  StartRoutine(&owner, Awaiting(reply));
  ASSERT_GT(sandbox.RestAfter(0.2), Sandbox::kFrame);
  reply(1);
  EXPECT_EQ(wakes, 3);

  // A routine that starts between frames is seen by the next one.
  ASSERT_GT(sandbox.RestAfter(0.2), Sandbox::kFrame);
  StartRoutine(&owner, Waiting(Until([] { return false; })));
  EXPECT_EQ(wakes, 4);
  // The waker refers to a local variable, and the loop is reached through a global instance, so it
  // is taken off before the test returns.
  loop.SetWaker({});
}

// What starts after the frame has run its routines (in a later end-of-frame hook, or while dead
// objects are freed) still tells the loop how soon it must tick again.
TEST(FrameLoop, DoesNotRestPastWhatStartsLateInAFrame) {
  constexpr double kFrame = 1.0 / 60;
  const auto endless = [](QObject* owner) {
    StartRoutine(owner, Waiting(Until([] { return false; })));
  };
  const auto soon = [](QObject* owner) { CallAfter(owner, 0.5, [] {}); };
  const auto in_end_of_frame = [](QObject* owner, std::function<void(QObject*)> start) {
    // The hook stays registered and runs in every frame; the flag, kept inside the mutable lambda,
    // lets it start the work only once.
    FrameLoop::Instance().EveryFrame(Phase::kEndOfFrame, owner,
                                     [owner, start, once = true]() mutable {
                                       if (std::exchange(once, false)) start(owner);
                                     });
  };
  const auto when_freed = [](QObject* owner, std::function<void(QObject*)> start) {
    auto* dead = new QObject;
    // The destroyed signal comes when the object is really deleted, not when it is marked, so the
    // start happens in the middle of the freeing.
    QObject::connect(dead, &QObject::destroyed, owner, [owner, start] { start(owner); });
    MarkDead(dead);
  };
  const struct {
    const char* what;
    std::function<void(QObject*, std::function<void(QObject*)>)> late;
    std::function<void(QObject*)> start;
    double rest;
  } kCases[] = {
      {"a routine from an end-of-frame hook", in_end_of_frame, endless, kFrame},
      {"a timer from an end-of-frame hook", in_end_of_frame, soon, 0.5},
      {"a routine while dead objects are freed", when_freed, endless, kFrame},
      {"a timer while dead objects are freed", when_freed, soon, 0.5},
      {"a tween while dead objects are freed", when_freed,
       [](QObject* owner) { Tween::Value(owner, 0, 1, 5, [](double) {}); }, kFrame},
  };
  for (const auto& [what, late, start, rest] : kCases) {
    Sandbox sandbox;
    QObject owner;
    // The scheduler's own end-of-frame step comes first.
    CallAfter(&owner, 60, [] {});
    ASSERT_GT(sandbox.RestAfter(0.2), kFrame) << what;
    late(&owner, start);
    sandbox.Step();
    // Nothing is subtracted here, unlike in the table of the earlier test: the timer starts inside
    // the stepped frame, so its full 0.5 s still lies ahead.
    EXPECT_NEAR(FrameLoop::Instance().TimeToNextFrame(), rest, 1e-3) << what;
  }
}

Routine Inner(QStringList* steps) {
  co_await Seconds(0.1);
  *steps << "inner";
}

Routine Outer(QStringList* steps, Completion<QString> reply) {
  *steps << "begun";
  // StartRoutine runs the body at once up to this first wait, which is why "begun" is there before
  // any frame.
  co_await EndOfFrame();
  *steps << "end of frame";
  co_await Inner(steps);
  *steps << co_await reply;
}

TEST(Routine, RunsFromWaitToWait) {
  Sandbox sandbox;
  QObject owner;
  QStringList steps;
  const Completion<QString> reply;
  const RoutineHandle routine = StartRoutine(&owner, Outer(&steps, reply));
  EXPECT_THAT(steps, ElementsAre("begun"));

  // Inner starts at the end of the first frame and waits 0.1 s, which is six frames of 1/60 s. Six
  // steps therefore still end on "end of frame", and the seventh brings "inner".
  sandbox.Step(6);
  EXPECT_EQ(steps.last(), "end of frame");
  sandbox.Step();
  EXPECT_EQ(steps.last(), "inner");

  reply("answer");
  // An answer does not resume the routine inside the call; that is left to the next frame.
  EXPECT_TRUE(routine.running());
  sandbox.Step();
  EXPECT_EQ(steps.last(), "answer");
  EXPECT_FALSE(routine.running());
}

TEST(Routine, EndsWithItsOwnerAStopOrAnException) {
  Sandbox sandbox;
  sandbox.AllowExceptions();
  QObject owner;
  auto short_lived = std::make_unique<QObject>();
  QStringList calls;
  CallAfter(&owner, 1, [&] { calls << "stopped"; }).Stop();
  CallAfter(&owner, 1, [] { throw Error("broken routine"); });
  // All these calls fall due together and run in the order they were made, so this one deletes the
  // owner of the next before its turn, and "orphan" is never noted.
  CallAfter(&owner, 1, [&] { short_lived.reset(); });
  CallAfter(short_lived.get(), 1, [&] { calls << "orphan"; });
  CallAfter(&owner, 1, [&] { calls << "last"; });

  sandbox.Advance(2);
  EXPECT_THAT(calls, ElementsAre("last"));
  EXPECT_TRUE(sandbox.Logged("broken routine"));
}

TEST(Tasks, ContinueOnTheMainThread) {
  Sandbox sandbox;
  QObject owner;
  std::vector<bool> on_main_thread;
  // The first function runs on the pool and its result is handed to the second, which runs on the
  // main thread during a frame.
  RunOnWorker(Worker::kPool, &owner, IsMainThread, [&](bool worker_is_main) {
    on_main_thread = {worker_is_main, IsMainThread()};
  });
  sandbox.Step(2);
  EXPECT_THAT(on_main_thread, ElementsAre(false, true));
}

}  // namespace
}  // namespace tavlin::test
