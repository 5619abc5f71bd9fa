/*
 * Fills both score panels and chooses the cup from the scores that stand after the replay's last
 * step.
 */
#include "game_board/replay/outro_controller.h"

#include "engine/scene/qml_type.h"
#include "game_board/replay/replay_position.h"

namespace tavlin {

TAVLIN_QML_TYPE(OutroController)

void OutroController::SetDataForPlayers(const dto::GameReplayResponseDto& replay) {
  const dto::GameInfo info = GameInfoOf(replay);
  const auto [left, right] = FinalScores(replay);
  // The two conditions are exact opposites, so one cup is switched on and the other off, whatever
  // was shown before.
  SetActive(playerLeftCup_, left.score > right.score);
  SetActive(playerRightCup_, left.score <= right.score);
  playerLeftController_->Init(left, *info.player1, info, !ShowsLevel(info, *info.player1));
  playerRightController_->Init(right, *info.player2, info, !ShowsLevel(info, *info.player2));
}

}  // namespace tavlin

#include "moc_outro_controller.cpp"
