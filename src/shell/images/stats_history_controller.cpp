/*
 * Writes both scores of a head-to-head row and then wraps the leading one in bold tags.
 */
#include "shell/images/stats_history_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(StatsHistoryController)

void StatsHistoryController::SetScore(int playerScore, int opponentScore) {
  playerScoreText_->SetText(QString::number(playerScore));
  opponentScoreText_->SetText(QString::number(opponentScore));
  // On a tie, such as 3 to 3, the player's score is the bold one.
  Label* leader = playerScore >= opponentScore ? playerScoreText_ : opponentScoreText_;
  leader->SetText("<b>" + leader->text() + "</b>");
}

}  // namespace tavlin

#include "moc_stats_history_controller.cpp"
