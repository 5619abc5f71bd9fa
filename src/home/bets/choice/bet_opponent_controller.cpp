/*
 * Applies one availability flag to both the button and the icon.
 */
#include "home/bets/choice/bet_opponent_controller.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(BetOpponentController)

void BetOpponentController::SetClickAvailable(bool available) {
  // Setting the same value again changes nothing; Awake applies the initial one.
  if (std::exchange(clickAvailable_, available) != available) Apply();
}

void BetOpponentController::Apply() {
  if (button_) button_->SetInteractable(clickAvailable_);
  SetActive(icon_, clickAvailable_);
}

}  // namespace tavlin

#include "moc_bet_opponent_controller.cpp"
