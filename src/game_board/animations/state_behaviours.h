#pragma once

#include "engine/animation/anim_state.h"

// What the board's templates attach to animator states. Many animators share one state, so these
// keep nothing of their own.
namespace tavlin {

/// Lets the queue start the next animation before this state has ended.
class WithExclusivityAnimationBehavior : public StateBehaviour {
  Q_OBJECT
  /// The point of the clip at which the next may start; from 1 on, only when the state is left.
  Q_PROPERTY(double freeTiming MEMBER freeTiming_)

 public:
  bool freeOnExit() const { return freeTiming_ >= 1; }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

 private:
  double freeTiming_ = 1;
};

/// Settles a tile in its slot when the state is left.
class ReturnToRackAnimationBehavior : public StateBehaviour {
  Q_OBJECT

 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;
};

/// Calls the operation named `message` on the animator's object when the state is left.
class MessageOnExitBehavior : public StateBehaviour {
  Q_OBJECT
  Q_PROPERTY(QString message MEMBER message_)

 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;

 private:
  QString message_;
};

}  // namespace tavlin
