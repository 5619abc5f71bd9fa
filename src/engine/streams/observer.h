#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/streams/subscription.h"

namespace tavlin {

/// The value of a stream that only ticks.
using Unit = std::monostate;

using ErrorHandler = std::function<void(std::exception_ptr)>;

/// An error handler that logs `text` as an error, and then the exception.
ErrorHandler LogStreamError(QString text);

/// The receiving end of one subscription: values, then at most one error or completion. Nothing
/// arrives once the subscription is over. An error that has no handler is raised again.
template <typename T>
class Observer {
 public:
  explicit Observer(std::function<void(const T&)> next = {}, ErrorHandler error = {},
                    std::function<void()> completed = {})
      : handlers_(std::make_shared<Handlers>(
            Handlers{std::move(next), std::move(error), std::move(completed)})) {}

  void OnNext(const T& value) const {
    if (subscription_.disposed() || !handlers_->next) return;
    const auto handlers = handlers_;
    handlers->next(value);
  }

  void OnError(std::exception_ptr error) const {
    const auto handlers = End();
    if (!handlers) return;
    if (!handlers->error) std::rethrow_exception(error);
    handlers->error(error);
  }

  void OnCompleted() const {
    if (const auto handlers = End(); handlers && handlers->completed) handlers->completed();
  }

  const Subscription& subscription() const { return subscription_; }

  /// The observer that an operator puts upstream of this one. It ends with this one and passes on
  /// errors, and completion too unless `completed` takes that over.
  template <typename From>
  Observer<From> Upstream(std::function<void(const From&)> next,
                          std::function<void()> completed = {}) const {
    if (!completed) completed = [self = *this] { self.OnCompleted(); };
    Observer<From> upstream(
        std::move(next), [self = *this](std::exception_ptr error) { self.OnError(error); },
        std::move(completed));
    subscription_.Add(upstream.subscription());
    return upstream;
  }

  /// An upstream observer that hands every value on.
  Observer Relay(std::function<void()> completed = {}) const {
    return Upstream<T>([self = *this](const T& value) { self.OnNext(value); },
                       std::move(completed));
  }

 private:
  struct Handlers {
    std::function<void(const T&)> next;
    ErrorHandler error;
    std::function<void()> completed;
  };

  /// Null when the subscription was over already.
  std::shared_ptr<const Handlers> End() const {
    if (subscription_.disposed()) return nullptr;
    auto handlers = handlers_;
    subscription_.Dispose();
    return handlers;
  }

  std::shared_ptr<const Handlers> handlers_;
  Subscription subscription_;
};

}  // namespace tavlin
