#pragma once

#include "engine/core/weak.h"
#include "engine/streams/observer.h"

namespace tavlin {

/// A source of values over time: a cheap, copyable description that runs once for each
/// subscriber. The operators are in `operators.h`.
template <typename T>
class Stream {
 public:
  using Element = T;

  /// `source` feeds one observer, and ties what it starts to that observer's subscription.
  explicit Stream(std::function<void(const Observer<T>&)> source) : source_(std::move(source)) {}

  /// Subscribes for as long as `owner` lives, or until the result is disposed. `next` is a member
  /// function of the owner or any callable; see `Weak`.
  template <typename Owner, typename Next>
  Subscription Subscribe(Owner* owner, Next next, ErrorHandler error = {}) const {
    if (error) error = Weak(owner, std::move(error));
    const Observer<T> observer(Weak(owner, std::move(next)), std::move(error));
    observer.subscription().EndWith(owner);
    return Subscribe(observer);
  }

  Subscription Subscribe(const Observer<T>& observer) const {
    if (!observer.subscription().disposed()) source_(observer);
    return observer.subscription();
  }

 private:
  std::function<void(const Observer<T>&)> source_;
};

}  // namespace tavlin
