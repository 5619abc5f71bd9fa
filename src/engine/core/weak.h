#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace tavlin {

/// False for null, and for an object that was destroyed in this frame and only waits to be freed.
bool IsAlive(const QObject* object);

/// Makes an object dead at once; `FreeDeadObjects` deletes it at the end of the frame. Scene
/// objects and components go through `Destroy`, which also runs their hooks.
void MarkDead(QObject* object);
void FreeDeadObjects();

/// A pointer that turns null when its object dies. Whatever outlives a frame holds one.
template <typename T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) : object_(object) {}

  T* get() const { return IsAlive(object_.data()) ? object_.data() : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  QPointer<T> object_;
};

namespace detail {

/// Calls `handler` on `owner` when it is a member function, and lets it leave out the arguments.
template <typename Owner, typename Handler, typename... Args>
void CallHandler(Owner* owner, Handler& handler, Args&&... args) {
  if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<Handler>>) {
    if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
      (owner->*handler)(std::forward<Args>(args)...);
    } else {
      (owner->*handler)();
    }
  } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
    handler(std::forward<Args>(args)...);
  } else {
    handler();
  }
}

}  // namespace detail

/// A callback that does nothing once `owner` is gone. `handler` is a member function of the owner
/// or any callable, and takes either all of the callback's arguments or none.
template <typename Owner, typename Handler>
auto Weak(Owner* owner, Handler handler) {
  return [owner = WeakRef<Owner>(owner), handler = std::move(handler)](auto&&... args) -> void {
    if (Owner* alive = owner.get()) {
      detail::CallHandler(alive, handler, std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace tavlin
