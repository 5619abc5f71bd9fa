/*
 * Passes the on or off state of the button to its animator as the bool parameter IsOn.
 */
#include "game_board/animations/play_pause_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(PlayPauseAnimatorController)

void PlayPauseAnimatorController::SetInOn(bool isOn) {
  GetComponent<Animator>()->SetBool("IsOn", isOn);
}

}  // namespace tavlin

#include "moc_play_pause_animator_controller.cpp"
