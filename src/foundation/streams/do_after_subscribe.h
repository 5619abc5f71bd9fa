#pragma once

#include "engine/streams/stream.h"

namespace tavlin {

/// Runs an action right after each subscription to `source`: the moment to send the request whose
/// answer the source carries. An action that throws fails that subscription.
template <typename T>
class DoAfterSubscribeObservable : public Stream<T> {
 public:
  DoAfterSubscribeObservable(const Stream<T>& source, std::function<void()> after_subscribe)
      : Stream<T>([=](const Observer<T>& observer) {
          source.Subscribe(observer.Relay());
          try {
            after_subscribe();
          } catch (const std::exception&) {
            observer.OnError(std::current_exception());
          }
        }) {}
};

}  // namespace tavlin
