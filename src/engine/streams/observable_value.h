#pragma once

#include "engine/streams/subject.h"

namespace tavlin {

/// A value that can be watched: a new subscriber gets the current one at once, and then every
/// change. Hand out a const reference to let others read and subscribe.
template <typename T>
class ObservableValue : public Stream<T> {
 public:
  ObservableValue() : ObservableValue(T{}) {}
  explicit ObservableValue(T initial)
      : ObservableValue(std::make_shared<T>(std::move(initial)), Subject<Unit>()) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Value() const { return *value_; }

  void SetValue(T value) {
    *value_ = std::move(value);
    set_.OnNext({});
  }

 private:
  ObservableValue(std::shared_ptr<T> value, Subject<Unit> set)
      : Stream<T>([value, set](const Observer<T>& observer) {
          // Each subscriber compares for itself, so that none is left with a stale value when an
          // earlier one sets a new value during the delivery.
          const auto watch = observer.template Upstream<Unit>(
              [value, observer, seen = std::optional<T>()](Unit) mutable {
                if (seen && *seen == *value) return;
                seen = *value;
                observer.OnNext(T(*value));
              });
          set.Subscribe(watch);
          watch.OnNext({});
        }),
        value_(value),
        set_(set) {}

  std::shared_ptr<T> value_;
  Subject<Unit> set_;
};

}  // namespace tavlin
