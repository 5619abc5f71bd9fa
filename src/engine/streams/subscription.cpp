/*
 * Keeps the shared state behind subscription handles: a flag, child subscriptions and teardowns.
 * `Dispose` sets the flag first, then ends the children, then runs the teardowns; whatever is
 * added after that is ended or run at once.
 */
#include "engine/streams/subscription.h"

#include <QObject>

#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/weak.h"

namespace tavlin {

struct Subscription::State {
  std::atomic<bool> disposed = false;
  std::vector<Subscription> children;
  std::vector<std::function<void()>> teardowns;
};

Subscription::Subscription() : state_(std::make_shared<State>()) {}

void Subscription::Add(Subscription child) const {
  if (disposed()) return child.Dispose();
  // Drops the children that ended by themselves, so that a long-lived parent does not collect
  // them.
  std::erase_if(state_->children, std::mem_fn(&Subscription::disposed));
  state_->children.push_back(std::move(child));
}

void Subscription::OnDispose(std::function<void()> teardown) const {
  if (disposed()) return teardown();
  state_->teardowns.push_back(std::move(teardown));
}

void Subscription::EndWith(const QObject* owner) const {
  if (!IsAlive(owner)) return Dispose();
  const auto connection =
      QObject::connect(owner, &QObject::destroyed, [self = *this] { self.Dispose(); });
  // An owner may outlive many subscriptions; without this, its connections would pile up and keep
  // their states alive.
  OnDispose([connection] { QObject::disconnect(connection); });
}

const QObject* Subscription::NewOwner() const {
  if (disposed()) return nullptr;
  const auto owner = std::make_shared<QObject>();
  // The empty teardown only holds the reference: the object dies when the teardown list does.
  OnDispose([owner] {});
  return owner.get();
}

void Subscription::Dispose() const {
  // A teardown may destroy this very handle.
  const auto state = state_;
  // Lets one call through, so a teardown that calls `Dispose` again does no harm.
  if (state->disposed.exchange(true)) return;
  for (const auto& child : std::exchange(state->children, {})) child.Dispose();
  for (const auto& teardown : std::exchange(state->teardowns, {})) teardown();
}

bool Subscription::disposed() const { return state_->disposed; }

}  // namespace tavlin
