#pragma once

#include <QEasingCurve>
#include <QVariant>

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace tavlin {

/// A value that moves over game time. It starts in the next routine phase, runs on inactive objects
/// too, and ends with its owner. This class is only a handle: dropping it stops nothing.
///
///     Tween::Property(panel, "opacity", 0, 0.2).OnComplete(Weak(this, &Panel::OnHidden));
class Tween {
 public:
  Tween() = default;

  static Tween Value(const QObject* owner, double from, double to, double seconds,
                     std::function<void(double)> set);
  /// Moves a number, point or colour property from the value that it has when the tween begins.
  static Tween Property(QObject* target, const char* name, QVariant to, double seconds);
  /// Stops the tweens that `owner` owns or is the target of.
  static void KillAll(const QObject* owner);

  /// OutQuad unless set.
  Tween& SetEase(QEasingCurve ease);
  Tween& SetDelay(double seconds);
  /// -1 runs for ever. With `yoyo` every second run goes backwards.
  Tween& SetLoops(int count, bool yoyo = false);
  Tween& OnComplete(std::function<void()> callback);

  bool active() const { return !state_.expired(); }
  void Kill();
  /// Jumps to the end and calls the completion callback.
  void Complete();
  /// For routines: `co_await tween.Finished()`.
  Wait Finished() const;

 private:
  struct State;
  class Runner;

  static Tween Start(const QObject* owner, double seconds, std::function<void(double)> apply);
  Tween& Configure(const std::function<void(State&)>& change);

  std::weak_ptr<State> state_;
};

}  // namespace tavlin
