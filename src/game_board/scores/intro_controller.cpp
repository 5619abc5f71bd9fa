/*
 * Fills both sides of the presentation and drives its animation by triggers. Each setter writes a
 * name, a score and a face, then fires a trigger made of the seat's number and colour. StartAnim
 * sends "Ready", and AnimationEnded turns the end numbered 0 into introFinished.
 */
#include "game_board/scores/intro_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "game_board/scores/player_score_builder.h"
#include "protocol/dto/game_info.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(IntroController)

namespace {

void ShowFace(PlayerImageController& avatar, const dto::GameInfo& game,
              const dto::PlayerInfoDto& player) {
  const bool level = ShowsLevel(game, player);
  avatar.SetWithDto(game.type, player, level);
  if (!level) avatar.HideLevelAndMedal();
}

}  // namespace

void IntroController::SetDataForPlayer1(const dto::GameInfo& game, int score, bool win) {
  const dto::PlayerInfoDto& player = *game.player1;
  ShowPlayerName(playerLeftName_, player.name);
  playerLeftScore_->SetText(ToText(score));
  ShowFace(*playerLeftController_, game, player);
  // A colour named "Blue", say, fires "1Blue", so the animator's trigger names must match the
  // colour names.
  animator()->SetTrigger("1" + player.color);
  animator()->SetBool("1Win", win);
}

void IntroController::SetDataForPlayer2(const dto::GameInfo& game, int score) {
  const dto::PlayerInfoDto& player = *game.player2;
  ShowPlayerName(playerRightName_, player.name);
  playerRightScore_->SetText(ToText(score));
  ShowFace(*playerRightController_, game, player);
  animator()->SetTrigger("2" + player.color);
}

void IntroController::StartAnim() { animator()->SetTrigger("Ready"); }

void IntroController::PlayOutro() {
  // Enabled first, so that the trigger reaches a running animator even if it was switched off
  // after the intro.
  animator()->SetEnabled(true);
  animator()->SetTrigger("Outro");
}

void IntroController::AnimationEnded(int i) {
  // Any other number ends without a signal.
  if (i == 0) emit introFinished();
}

Animator* IntroController::animator() const { return GetComponent<Animator>(); }

}  // namespace tavlin

#include "moc_intro_controller.cpp"
