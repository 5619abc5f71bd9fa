#include "game_board/scores/intro_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "protocol/dto/game_info.h"

namespace tavlin {

TAVLIN_QML_TYPE(IntroController)

void IntroController::SetDataForPlayer1(const dto::PlayerInfoDto& player, int score, bool win) {
  playerLeftName_->SetText(player.name);
  playerLeftScore_->SetText(ToText(score));
  playerLeftController_->SetWithDto(player, true);
  animator()->SetTrigger("1" + player.color);
  animator()->SetBool("1Win", win);
}

void IntroController::SetDataForPlayer2(const dto::PlayerInfoDto& player, int score) {
  playerRightName_->SetText(player.name);
  playerRightScore_->SetText(ToText(score));
  playerRightController_->SetWithDto(player, true);
  animator()->SetTrigger("2" + player.color);
}

void IntroController::StartAnim() { animator()->SetTrigger("Ready"); }

void IntroController::PlayOutro() {
  animator()->SetEnabled(true);
  animator()->SetTrigger("Outro");
}

void IntroController::AnimationEnded(int i) {
  if (i == 0) emit introFinished();
}

Animator* IntroController::animator() const { return GetComponent<Animator>(); }

}  // namespace tavlin

#include "moc_intro_controller.cpp"
