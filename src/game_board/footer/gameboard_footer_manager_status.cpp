// The line that says whom the player is waiting for, or how long a flash move may still take.

#include "engine/ui/label.h"
#include "foundation/colors/color_util.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/game_data/current_game.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/labels/ui_localize.h"
#include "shell/labels/ui_localize_countdown.h"

namespace tavlin {
namespace {

/// A shorter wait for the computer is not worth counting down.
constexpr int kShortestCountdown = 4;
/// Keeps a wild deadline from overflowing when it is turned into milliseconds.
constexpr qint64 kLongestTurn = std::numeric_limits<int>::max();

}  // namespace

// The order of the tests decides. An unfinished flash bet with an opponent wins over all else;
// every other case first stops the timer. The missing opponent is tested before the player's turn,
// so that text shows even while the player is to move.
void GameboardFooterManager::SetTextMessage(const GameData& game) {
  if (IsFlashBet(game) && HasOpponent(game) && !IsFinished(game)) return DisplayFlashBet(game);
  HideFlashBet();

  if (IsLocal(game)) return;
  if (!IsRemoteAi(game) && !HasOpponent(game)) return DisplayNoOpponentTurn();
  if (IsYourTurn(game)) return;

  if (IsFinished(game)) {
    HideOpponentTurnText();
  } else if (IsRemoteAi(game)) {
    DisplayRemoteAiTurn(game.newState->lastPlayedTimestamp);
  } else {
    DisplayOpponentTurn(Opponent(game).name);
  }
}

void GameboardFooterManager::DisplayOpponentTurn(const QString& name) {
  HideOpponentTurnText();
  SetActive(localizeOpponent_, true);
  tavlin::GetComponent<UiLocalize>(localizeOpponent_)->Localize(LocaleUtils::PlayerName(name));
}

void GameboardFooterManager::DisplayNoOpponentTurn() {
  HideOpponentTurnText();
  SetActive(localizeNoOpponent_, true);
}

void GameboardFooterManager::DisplayRemoteAiTurn(qint64 lastPlayedTimestamp) {
  const int delay = SvcConfigManager::Instance().RemoteAiGamesRefreshDelayInSeconds();
  const bool counts_down = delay >= kShortestCountdown;
  // A move played at second 1000 with a delay of 10 counts down to 1010, while a delay of 3 shows
  // the plain text. When the countdown's Initialize returns false, neither label is shown.
  const QDateTime end = QDateTime::fromSecsSinceEpoch(lastPlayedTimestamp, Qt::UTC).addSecs(delay);
  auto* countdown = tavlin::GetComponent<UiLocalizeCountdown>(localizeRemoteAiCountdown_);
  SetActive(localizeRemoteAi_, !counts_down);
  SetActive(localizeRemoteAiCountdown_, counts_down && countdown->Initialize(end));
}

void GameboardFooterManager::HideOpponentTurnText() {
  for (SceneObject* label :
       {localizeOpponent_, localizeNoOpponent_, localizeRemoteAi_, localizeRemoteAiCountdown_}) {
    SetActive(label, false);
  }
  SetActive(playerTimerText_, false);
  // Stops the ticking but keeps the seat, which HideFlashBet resets too.
  updatePlayerTimer_ = false;
}

void GameboardFooterManager::DisplayFlashBet(const GameData& game) {
  // Has to come first, because it also hides the timer and clears the flag, both of which are set
  // below.
  HideOpponentTurnText();
  currentFlashTimerPlayerIndex_ = game.newState->activePlayer;
  playerTimerText_->SetColor(ColorUtil::GetRealColor(GetActivePlayer(game).color));
  SetActive(playerTimerText_, true);
  updatePlayerTimer_ = true;
  // Fills the label at once instead of leaving it to the next FixedUpdate.
  UpdatePlayerTimer();
}

void GameboardFooterManager::HideFlashBet() {
  currentFlashTimerPlayerIndex_ = -1;
  SetActive(playerTimerText_, false);
  playerTimerText_->SetText({});
  updatePlayerTimer_ = false;
}

void GameboardFooterManager::UpdatePlayerTimer() {
  const auto game = CurrentGame();
  if (!updatePlayerTimer_ || !game) return;
  const dto::NewGameState& state = game->newState.OrEmpty();
  // Another seat is to move, so the time on show no longer applies. The timer stays off until
  // SetTextMessage starts it again for the new seat.
  if (state.activePlayer != currentFlashTimerPlayerIndex_) return HideFlashBet();

  const qint64 now = ServerUnixTime();
  const qint64 limit = state.playMoveTimeLimitUtcUnixTimestamp;
  // With a limit of 1000, a now of 985 gives 15 seconds, 1000 still gives zero seconds, and 1001
  // empties the text.
  playerTimerText_->SetText(limit < now
                                ? QString()
                                : DateTimeToStringUtils::DescDurationMinimalDigit(
                                      std::chrono::seconds(std::min(limit - now, kLongestTurn))));
}

}  // namespace tavlin
