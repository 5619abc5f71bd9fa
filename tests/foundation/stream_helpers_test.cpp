/*
 * Streams are compared by what a late subscriber still receives, how often their description runs
 * and what ends a subscription. Subjects play the source and recorders keep the values and the
 * end, so each test pushes values around the moment of subscribing. The controller at the end
 * shows the same lifetime for an injected object: it listens from its binding until it is
 * disposed.
 */
#include <gmock/gmock.h>

#include "foundation/streams/abstract_controller.h"
#include "foundation/streams/described_streams.h"
#include "foundation/streams/do_after_subscribe.h"
#include "foundation/streams/injection_extensions.h"
#include "foundation/streams/repeatable_stream.h"
#include "foundation/streams/subject_stream.h"
#include "support/sandbox.h"
#include "support/stream_recorder.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

// `descriptions` counts how often the stream is built, while `runs` counts the subscriptions that
// reach its source.
template <typename Base>
struct Described : Base {
  Stream<int> Describe() override {
    ++descriptions;
    return DoAfterSubscribeObservable<int>(source, [this] { ++runs; });
  }
  Subject<int> source;
  int descriptions = 0;
  int runs = 0;
};

template <typename Base>
std::vector<int> SeenByLateSubscriber() {
  Described<Base> stream;
  stream.Initialize();
  // Initializing twice must not subscribe twice, or `runs` would be 2 and values would arrive
  // doubled.
  stream.Initialize();
  for (const int value : {1, 2, 3}) stream.source.OnNext(value);
  const StreamRecorder<int> late(stream);
  stream.source.OnNext(4);
  stream.Dispose();
  stream.source.OnNext(5);
  EXPECT_EQ(stream.runs, 1);
  return late.values;
}

TEST(DescribedStreams, DifferInRunsAndReplay) {
  // The subscriber joins after 3 and the stream is disposed before 5, so 4 is the only live value.
  // The replaying stream adds the 3 in front.
  EXPECT_THAT(SeenByLateSubscriber<AbstractHotStream<int>>(), ElementsAre(4));
  EXPECT_THAT(SeenByLateSubscriber<AbstractReplayLastStream<int>>(), ElementsAre(3, 4));

  Described<AbstractBasicStream<int>> basic;
  const StreamRecorder<int> first(basic), second(basic);
  EXPECT_EQ(basic.descriptions, 1);
  // One description serves both subscribers, but each of them subscribes to the source anew.
  EXPECT_EQ(basic.runs, 2);
}

TEST(RepeatableStream, RepeatsTheLastValueAndTheError) {
  Sandbox sandbox;
  RepeatableStream<int> stream;
  EXPECT_THROW(stream.Subscribe(Observer<int>()), Error);

  const Subject<int> source;
  stream.SetObservable(source);
  source.OnNext(1);
  // The 1 went by before anyone subscribed and is not repeated, whereas the later subscriber gets
  // the 3 and then the error.
  const StreamRecorder<int> first(stream);
  source.OnNext(2);
  source.OnNext(3);
  source.OnError(std::make_exception_ptr(Error("lost")));
  const StreamRecorder<int> late(stream);
  EXPECT_THAT(first.values, ElementsAre(2, 3));
  EXPECT_THAT(late.values, ElementsAre(3));
  EXPECT_EQ(late.end, "error");
  EXPECT_EQ(sandbox.Logged("RepeatableStream<int>] OnNext"), kTraceStreams);
}

TEST(DoAfterSubscribe, AFailingActionEndsTheSubscription) {
  const Subject<int> source;
  const StreamRecorder<int> seen(DoAfterSubscribeObservable<int>(source, [&] {
    // The action runs when the subscription is already in place, so this 1 arrives before the
    // exception ends it.
    source.OnNext(1);
    throw Error("failed");
  }));
  source.OnNext(2);
  EXPECT_THAT(seen.values, ElementsAre(1));
  EXPECT_EQ(seen.end, "error");
}

struct Numbers : SubjectStream<int> {
  using SubjectStream::subject;
};

struct Adder : AbstractControllerOf<Adder> {
  explicit Adder(Stream<int> stream) : numbers(std::move(stream)) {}
  void InitializeController() override {
    // Handing the subscription to `Disposable()` ties it to the controller, so that `Dispose` ends
    // it.
    Disposable().Add(numbers.Subscribe(this, [this](int number) { sum += number; }));
  }
  Stream<int> numbers;
  int sum = 0;
};

TEST(AbstractController, ListensFromItsBindingUntilItIsDisposed) {
  Sandbox sandbox;
  Numbers numbers;
  InjectionExtensions::Bind<AbstractController, Adder>(numbers);
  Adder* adder = Adder::SROptionsInstance();
  ASSERT_EQ(adder, Wiring::Find<AbstractController>());
  numbers.subject().OnNext(2);
  adder->Dispose();
  numbers.subject().OnNext(3);
  // The controller is read after `Dispose`, which therefore ends its listening without deleting
  // it.
  EXPECT_EQ(adder->sum, 2);
  EXPECT_EQ(Adder::SROptionsInstance(), nullptr);
}

}  // namespace
}  // namespace tavlin::test
