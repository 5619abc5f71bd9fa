/*
 * Turns the entering, updating and leaving of animator states into calls on the components of the
 * animated object. Exclusivity is taken and freed per animator layer, through the object's
 * AnimBehavior.
 */
#include "game_board/animations/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "game_board/animations/letter_anim.h"

namespace tavlin {

TAVLIN_QML_TYPE(WithExclusivityAnimationBehavior)
TAVLIN_QML_TYPE(ReturnToRackAnimationBehavior)
TAVLIN_QML_TYPE(MessageOnExitBehavior)

void WithExclusivityAnimationBehavior::OnStateEnter(Animator& animator,
                                                    const AnimatorStateInfo& state) {
  animator.GetComponent<AnimBehavior>()->AddExclusivity(state.layer);
}

void WithExclusivityAnimationBehavior::OnStateUpdate(Animator& animator,
                                                     const AnimatorStateInfo& state) {
  // With freeTiming at 0.6, updates from 0.6 of the clip on free the layer, and the call repeats
  // while the state lasts. From 1 on, OnStateExit does it instead.
  if (freeOnExit() || state.normalizedTime < freeTiming_) return;
  animator.GetComponent<AnimBehavior>()->FreeExclusivity(state.layer);
}

void WithExclusivityAnimationBehavior::OnStateExit(Animator& animator,
                                                   const AnimatorStateInfo& state) {
  if (freeOnExit()) animator.GetComponent<AnimBehavior>()->FreeExclusivity(state.layer);
}

void ReturnToRackAnimationBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  // Has no effect on a tile whose journey was given up before the state ended.
  animator.GetComponent<LetterAnim>()->RetrunedToRack();
}

void MessageOnExitBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  SendMessage(animator.object(), message_);
}

}  // namespace tavlin

#include "moc_state_behaviours.cpp"
