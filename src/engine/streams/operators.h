#pragma once

#include <type_traits>

#include "engine/core/tasks.h"
#include "engine/streams/subject.h"

/// The stream operators that the client uses, and no more.
namespace tavlin::Streams {

/// Maps every value. An exception of `select` fails the stream.
template <typename T, typename Selector>
auto Select(const Stream<T>& source, Selector select) {
  using Result = std::decay_t<std::invoke_result_t<const Selector&, const T&>>;
  return Stream<Result>([=](const Observer<Result>& observer) {
    source.Subscribe(observer.template Upstream<T>([=](const T& value) {
      std::optional<Result> result;
      try {
        result = select(value);
      } catch (const std::exception&) {
        return observer.OnError(std::current_exception());
      }
      observer.OnNext(*result);
    }));
  });
}

/// A tick for every value.
template <typename T>
Stream<Unit> Ticks(const Stream<T>& source) {
  return Select(source, [](const T&) { return Unit(); });
}

template <typename T, typename Predicate>
Stream<T> Where(const Stream<T>& source, Predicate passes) {
  return Stream<T>([=](const Observer<T>& observer) {
    source.Subscribe(observer.template Upstream<T>([=](const T& value) {
      if (passes(value)) observer.OnNext(value);
    }));
  });
}

/// The first value, followed by completion.
template <typename T>
Stream<T> First(const Stream<T>& source) {
  return Stream<T>([source](const Observer<T>& observer) {
    source.Subscribe(observer.template Upstream<T>([observer](const T& value) {
      observer.OnNext(value);
      observer.OnCompleted();
    }));
  });
}

/// The values of all sources in the order of their arrival; completes with the last of them.
template <typename T>
Stream<T> Merge(std::vector<Stream<T>> sources) {
  return Stream<T>([sources = std::move(sources)](const Observer<T>& observer) {
    const auto running = std::make_shared<size_t>(sources.size());
    for (const auto& source : sources) {
      source.Subscribe(observer.Relay([observer, running] {
        if (--*running == 0) observer.OnCompleted();
      }));
    }
  });
}

/// Follows the stream that `select` makes of the latest value, and leaves the one before.
template <typename T, typename Selector>
auto Switch(const Stream<T>& source, Selector select) {
  using Inner = std::invoke_result_t<const Selector&, const T&>;
  using Result = typename Inner::Element;
  return Stream<Result>([=](const Observer<Result>& observer) {
    struct Progress {
      std::optional<Subscription> inner;
      bool source_ended = false;
    };
    const auto progress = std::make_shared<Progress>();
    const auto complete_when_idle = [observer, progress] {
      const bool following = progress->inner && !progress->inner->disposed();
      if (progress->source_ended && !following) observer.OnCompleted();
    };
    Select(source, select)
        .Subscribe(observer.template Upstream<Inner>(
            [=](const Inner& inner) {
              if (progress->inner) progress->inner->Dispose();
              const auto relay = observer.Relay(complete_when_idle);
              progress->inner = relay.subscription();
              inner.Subscribe(relay);
            },
            [=] {
              progress->source_ended = true;
              complete_when_idle();
            }));
  });
}

/// Lets all subscribers share one run of `source`, from the first one's arrival until the last
/// one leaves.
template <typename T>
Stream<T> Share(const Stream<T>& source) {
  struct Run {
    Subject<T> subject;
    Subscription connection;
    int subscribers = 0;
  };
  return Stream<T>([source, run = std::make_shared<Run>()](const Observer<T>& observer) {
    const bool is_first = run->subscribers++ == 0;
    observer.subscription().OnDispose([run] {
      if (--run->subscribers == 0) std::exchange(*run, {}).connection.Dispose();
    });
    // Copies, as a source that ends at once starts the run afresh.
    const auto [subject, connection, subscribers] = *run;
    subject.Subscribe(observer);
    if (is_first) connection.Add(subject.Connect(source));
  });
}

/// Hands everything to the main thread at the start of the next frame, in order.
template <typename T>
Stream<T> ObserveOnMainThread(const Stream<T>& source) {
  return Stream<T>([source](const Observer<T>& observer) {
    const Observer<T> upstream(
        [observer](const T& value) { PostToMainThread([=] { observer.OnNext(value); }); },
        [observer](auto error) { PostToMainThread([=] { observer.OnError(error); }); },
        [observer] { PostToMainThread([=] { observer.OnCompleted(); }); });
    observer.subscription().Add(upstream.subscription());
    source.Subscribe(upstream);
  });
}

}  // namespace tavlin::Streams
