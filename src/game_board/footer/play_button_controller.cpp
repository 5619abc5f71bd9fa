/*
 * Shows one of two pictures, chosen by the player's colour, and remembers the press apart from
 * what shows, so that a returning pointer sinks the button again.
 */
#include "game_board/footer/play_button_controller.h"

#include "engine/ui/picture.h"
#include "foundation/colors/color_util.h"

namespace tavlin {

TAVLIN_QML_TYPE(PlayButtonController)

void PlayButtonController::InitButton(const QString& colorName) {
  EPlayerColor color{};
  // The text goes into the path unchanged, so it must be exactly the name that the parsed colour
  // writes back.
  if (!ColorUtil::TryParse(colorName, color) || ToString(color) != colorName) return;
  const QString path = "textures/play_button/button_" + colorName;
  containerUp_->SetSource(path + "_up");
  containerDown_->SetSource(path + "_down");
}

void PlayButtonController::SetDown(bool down) {
  buttonIsDown_ = down;
  ShowDown(down);
}

void PlayButtonController::ShowDown(bool down) {
  SetActive(containerUp_, !down);
  SetActive(containerDown_, down);
}

}  // namespace tavlin

#include "moc_play_button_controller.cpp"
