#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/weak.h"

namespace tavlin {

/// An ordered multicast callback. A handler belongs to an owner and ends with it. One that is
/// removed during a delivery is not called any more; one that is added waits for the next.
template <typename... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// `handler` is a member function of `owner` or any callable; see `Weak`.
  template <typename Owner, typename Handler>
  void Add(Owner* owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
    std::any method;
    if constexpr (std::is_member_function_pointer_v<Handler>) method = handler;
    slots_.push_back(std::make_shared<Slot>(Slot{owner, method, Weak(owner, std::move(handler))}));
  }

  /// Removes every handler of `owner`. Works in the owner's destruction hook too.
  void Remove(const QObject* owner) {
    RemoveIf([owner](const Slot& slot) { return slot.owner == owner; });
  }

  /// Removes the handlers that were added with this owner and member function.
  template <typename Method>
  void Remove(const QObject* owner, Method method) {
    RemoveIf([&](const Slot& slot) {
      const auto* added = std::any_cast<Method>(&slot.method);
      return slot.owner == owner && added && *added == method;
    });
  }

  void Clear() {
    RemoveIf([](const Slot&) { return true; });
  }

  bool HasHandlers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return IsAlive(slot->owner); });
  }

  /// Raises the event. A handler may destroy the event itself.
  void operator()(Args... args) const {
    const auto delivery = slots_;
    for (const auto& slot : delivery) {
      if (slot->owner) slot->call(args...);
    }
  }

 private:
  struct Slot {
    QPointer<const QObject> owner;
    std::any method;
    std::function<void(Args...)> call;
  };

  void RemoveIf(auto matches) {
    std::erase_if(slots_, [&](const auto& slot) {
      if (matches(*slot)) slot->owner = nullptr;
      return !slot->owner;
    });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace tavlin
