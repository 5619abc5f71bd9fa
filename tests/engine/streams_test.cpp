/*
 * Tests observable values and the operators that combine streams. A Subject or a timer feeds
 * values in, and a StreamRecorder keeps what comes out and how the stream ended. Subscriptions
 * last until they are disposed of, their owner dies or the stream ends, and each test checks one
 * of these limits or the order of delivery.
 */
#include <gmock/gmock.h>

#include "engine/streams/observable_value.h"
#include "engine/streams/operators.h"
#include "engine/streams/sources.h"
#include "support/sandbox.h"
#include "support/stream_recorder.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

TEST(ObservableValue, GivesTheCurrentValueAndThenOnlyChanges) {
  ObservableValue<int> value(1);
  QObject clamp;
  // This observer comes first and sets the value again from within its own notification. For 50
  // the recorder gets 9 and never sees 50; the repeated 1 and 2 are no changes and reach nobody.
  value.Subscribe(&clamp, [&](int now) { value.SetValue(std::min(now, 9)); });
  const StreamRecorder seen(value);
  for (const int next : {1, 2, 2, 50}) value.SetValue(next);
  EXPECT_THAT(seen.values, ElementsAre(1, 2, 9));
}

TEST(Stream, SubscriptionEndsWithItsOwner) {
  Sandbox sandbox;
  auto owner = std::make_unique<QObject>();
  int ticks = 0;
  const auto subscription = Streams::EveryUpdate().Subscribe(owner.get(), [&] { ++ticks; });
  sandbox.Step(2);
  owner.reset();
  sandbox.Step(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(subscription.disposed());
}

TEST(Stream, AnErrorEndsItAndIsRaisedWhenNobodyHandlesIt) {
  const Subject<int> numbers;
  const auto checked = Streams::Select(numbers, [](int n) { return n < 0 ? throw Error("-") : n; });
  const StreamRecorder seen(checked);
  // This observer has no error handler, so the error comes out of the OnNext call that caused it.
  // The recorder notes its own "error" all the same, and the later 2 reaches nobody.
  checked.Subscribe(Observer<int>());
  numbers.OnNext(1);
  EXPECT_THROW(numbers.OnNext(-1), Error);
  numbers.OnNext(2);
  EXPECT_THAT(seen.values, ElementsAre(1));
  EXPECT_EQ(seen.end, "error");
}

TEST(Stream, SwitchFollowsTheLatestAndWaitsForItsEnd) {
  Sandbox sandbox;
  const Subject<int> delays;
  const StreamRecorder seen(Streams::Switch(delays, [](int seconds) {
    return Streams::Select(Streams::Timer(seconds), [seconds](Unit) { return seconds; });
  }));
  delays.OnNext(1);
  // The second delay replaces the first, whose timer must stay silent at 1 s. The completed source
  // does not end the result until the running timer has fired at 2 s.
  delays.OnNext(2);
  delays.OnCompleted();
  sandbox.Advance(1.9);
  EXPECT_EQ(seen.end, "");
  sandbox.Advance(0.2);
  EXPECT_THAT(seen.values, ElementsAre(2));
  EXPECT_EQ(seen.end, "completed");
}

TEST(Stream, ShareRunsItsSourceWhileAnybodyListens) {
  QStringList life;
  const auto shared = Streams::Share(Stream<int>([&](const Observer<int>& observer) {
    life << "start";
    observer.subscription().OnDispose([&] { life << "stop"; });
  }));
  {
    const StreamRecorder first(shared), second(shared);
    // One listener is left, so the source runs on. The end of the block drops the second, which
    // stops it, and a later listener starts it anew.
    first.subscription.Dispose();
    EXPECT_THAT(life, ElementsAre("start"));
  }
  const StreamRecorder later(shared);
  EXPECT_THAT(life, ElementsAre("start", "stop", "start"));
}

TEST(Stream, MovesMergedValuesToTheNextFrameInOrder) {
  Sandbox sandbox;
  const Subject<int> left, right;
  const StreamRecorder seen(
      Streams::ObserveOnMainThread(Streams::Merge<int>({Streams::First(left), right})));
  right.OnNext(1);
  left.OnNext(2);
  // First has ended with the 2, so this value is lost. The merged stream completes only when the
  // right side has ended too.
  left.OnNext(3);
  right.OnNext(4);
  right.OnCompleted();
  EXPECT_TRUE(seen.values.empty());
  sandbox.Step();
  EXPECT_THAT(seen.values, ElementsAre(1, 2, 4));
  EXPECT_EQ(seen.end, "completed");
}

}  // namespace
}  // namespace tavlin::test
