#pragma once

#include <functional>
#include <memory>

class QObject;

namespace tavlin {

/// A handle on a running subscription, and on everything that must end with it: a fresh one serves
/// as a set of subscriptions. Copies share one state, and dropping a handle ends nothing.
class Subscription {
 public:
  Subscription();

  /// Ends `child` with this one; at once when this one is over already.
  void Add(Subscription child) const;
  void OnDispose(std::function<void()> teardown) const;
  void EndWith(const QObject* owner) const;
  /// An object that lives as long as this subscription, to own its handlers and routines.
  const QObject* NewOwner() const;

  void Dispose() const;
  /// Readable from any thread; everything else belongs to the main thread.
  bool disposed() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tavlin
