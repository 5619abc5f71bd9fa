#include "game_board/footer/state_machine_gameboard_footer_behavior.h"

#include "engine/animation/animator.h"
#include "game_board/footer/gameboard_footer_manager.h"

namespace tavlin {

TAVLIN_QML_TYPE(StateMachineGameboardFooterBehavior)

void StateMachineGameboardFooterBehavior::Call(const Animator& animator, Method method) {
  // Once the buttons are shown there is nothing left for the footer to do.
  if (method != HIDDEN) return;
  if (auto* footer = GetComponentInParent<GameboardFooterManager>(animator.object())) {
    footer->ButtonHidden();
  }
}

}  // namespace tavlin

#include "moc_state_machine_gameboard_footer_behavior.cpp"
