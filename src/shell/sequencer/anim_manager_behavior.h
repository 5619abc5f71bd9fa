#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/sequencer/anim_stack.h"

namespace tavlin {

/// Runs a sequence of animations frame by frame: fill it, then launch it.
class AnimManagerBehavior : public Component {
  Q_OBJECT

 public:
  /// Without a speed the animation keeps its own. Null is ignored.
  virtual void AddAnim(IStackableAnimation* anim, std::optional<double> speed = {});
  /// Appends a `CallbackStackableAnimation`.
  void AddCallback(std::function<void()> callback);
  /// Appends a barrier, unless the sequence is empty or ends with one.
  void AddTemporization();

  /// Replaces the handlers of `endCallback` by `onEnd`, and starts after `delay` seconds.
  void LaunchAnim(std::function<void()> onEnd = {}, double delay = 0);
  /// Drops the sequence without its end callback.
  virtual void Stop();
  bool playing() const { return stack_.activated(); }

  double speedFactor() const { return speedFactor_; }
  virtual void SetSpeedFactor(double factor);

  Event<> endCallback;

 protected:
  void Update() override;

 private:
  AnimStack stack_;
  double timeBeforeLaunch_ = 0;
  double speedFactor_ = 1;
};

/// A sequence that is itself one step of another.
class StackableAnimManagerBehaviour : public AnimManagerBehavior, public IStackableAnimation {
  Q_OBJECT
  Q_PROPERTY(bool exclusive MEMBER exclusive)
  Q_PROPERTY(bool hasDefaultSpeed MEMBER hasDefaultSpeed_)
  Q_PROPERTY(double defaultSpeed MEMBER defaultSpeed_)

 public:
  static constexpr auto animName = "StackableAnimManager";

  void AddAnim(IStackableAnimation* anim, std::optional<double> speed = {}) override;

  void Stop() override { AnimManagerBehavior::Stop(); }
  void Play() override { LaunchAnim(); }
  bool playing() const override { return AnimManagerBehavior::playing(); }
  void SetSpeed(double speed) override { defaultSpeed_ = speed; }
  void SetSpeedFactor(double factor) override { AnimManagerBehavior::SetSpeedFactor(factor); }
  bool isExclusiveAndActive() const override { return exclusive && playing(); }
  void OnFinished() override {}
  bool isTemporizer() const override { return false; }

  bool exclusive = true;

 private:
  bool hasDefaultSpeed_ = false;
  double defaultSpeed_ = 0;
};

}  // namespace tavlin
