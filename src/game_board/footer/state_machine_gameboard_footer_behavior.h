#pragma once

#include "engine/animation/anim_state.h"

namespace tavlin {

/// Lets a state of the footer's animator tell the footer where the turn buttons are.
class StateMachineGameboardFooterBehavior : public StateBehaviour {
  Q_OBJECT
  Q_PROPERTY(Method stateEnter MEMBER onStateEnter_)
  Q_PROPERTY(Method stateExit MEMBER onStateExit_)

 public:
  enum Method { HIDDEN, SHOWN, NONE };
  Q_ENUM(Method)

  void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
    Call(animator, onStateEnter_);
  }
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
    Call(animator, onStateExit_);
  }

 private:
  static void Call(const Animator& animator, Method method);

  Method onStateEnter_ = NONE;
  Method onStateExit_ = NONE;
};

}  // namespace tavlin
