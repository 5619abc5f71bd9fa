// The opponent's moves reach an open game only by loading it again.

#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/game_data/current_game.h"
#include "game_board/game_data/table_position.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_view.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "protocol/dto/error.h"
#include "server_client/clock/svc_time_sync.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/error_codes.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

/// Seconds that the computer is given beyond its announced delay.
constexpr double kComputerGrace = 3;

/// The answer to the tutorial's first word waits until the player has read the explanation.
bool TutorialHoldsReloads() {
  return SvcTutorial::GetStep() == SvcTutorial::TutorialStep::FirstWordPlaced;
}

}  // namespace

void GameboardController::ReloadGame() {
  UnscheduleGameRefresh();
  if (isReloading_ || IsFinished(Game())) return;

  isReloading_ = true;
  CancelActiveDragginLetters();
  boardLettersBuilder_->CancelCurrentLetters();
  HideScoreIconOverlays();
  SvcNetworkServices::LoadGame(AppContext::Instance().LocalPlayerId(), GameId(),
                               Weak(this, &GameboardController::LoadGameSuccess),
                               Weak(this, &GameboardController::OnResponseError));
}

void GameboardController::LoadGameSuccess(const std::shared_ptr<GameData>& responseDto) {
  // The tutorial shows the way out once it has praised the first word, which a skip is not.
  if (const auto step = SvcTutorial::GetStep();
      step && *step >= SvcTutorial::TutorialStep::AfterFirstWordPlaced) {
    view_->ShowBackButtonWithAnim();
    SvcTutorial::Instance().BackButtonShown();
  }
  isReloading_ = false;

  const GameData before = Clone(Game());
  if (!context_->PushNewData(*responseDto)) return TellAwaitedAct();
  TellAwaitedAct();
  SvcPlayerGames::Instance().UpdateGameData(*responseDto);

  GameData& game = Game();
  const dto::NewGameState& state_before = before.newState.OrEmpty();
  const bool turn_passed = game.newState->activePlayer != state_before.activePlayer;
  // After a time-out and the opponent's answer, the same player is to move on another board.
  const bool table_changed =
      Version() > state_before.version && TablePosition::Of(game) != TablePosition::Of(before);

  if (turn_passed || table_changed) {
    game.gameAutoPlay = nullptr;
    UpdateNewState(/*showDragAndDrop=*/OldActivePlayer(game) != game.info->playerIndex);
  } else if (IsFinished(game)) {
    ShowMessagesThenEnd(Clone(game));
  }
}

void GameboardController::OnResponseError(
    const std::shared_ptr<dto::ErrorResponseDto>& errRespDto) {
  const bool was_reloading = std::exchange(isReloading_, false);
  if (was_reloading && !awaitedAct_.isEmpty()) return TellAwaitedAct();
  view_->OnResponseError(errRespDto);
  // The server's game is not the one on the screen. A reload that fails must not loop.
  if (errRespDto && errRespDto->code.startsWith("GA") && !was_reloading) ReloadGame();
}

void GameboardController::OnActError(const QString& unknown,
                                     const std::shared_ptr<dto::ErrorResponseDto>& error) {
  if (!error || !ErrorCodes::MayHaveActed(error->code)) return OnResponseError(error);
  // Whatever the server made of it shows in the purse and on the board, and the player is told
  // what the board then shows.
  awaitedAct_ = unknown;
  awaitedVersion_ = Version();
  SvcPlayerInventory::Refresh();
  ReloadGame();
  if (!isReloading_) TellAwaitedAct();
}

void GameboardController::TellAwaitedAct() {
  const QString unknown = std::exchange(awaitedAct_, {});
  if (unknown.isEmpty()) return;
  // Each act's words when it is done: "…MoveUnknown" and "…MoveDoneLater".
  if (Version() > awaitedVersion_) {
    return SvcPopup::Instance().ShowInformationCanvasPopup(
        LocaleUtils::Get(QString(unknown).replace("Unknown", "DoneLater")));
  }
  ShowAwaited(unknown);
}

void GameboardController::GamesUpdated() {
  if (!SvcPlayerGames::Instance().IsGameUpToDate(Game()) && !TutorialHoldsReloads()) ReloadGame();
}

void GameboardController::CheckTiming() {
  if (inCheckProcess_ || playingGameboardAnim_) return;
  const qint64 limit = Game().newState.OrEmpty().playMoveTimeLimitUtcUnixTimestamp;
  if (limit < 1 || limit > ServerUnixTime() || TutorialHoldsReloads()) return;
  inCheckProcess_ = true;
  ReloadGame();
}

void GameboardController::ScheduleGameRefreshIfNecessary() {
  UnscheduleGameRefresh();
  const GameData& game = Game();
  if (!IsRemoteAi(game) || IsYourTurn(game) || IsFinished(game) || TutorialHoldsReloads()) return;

  const double due = static_cast<double>(game.newState.OrEmpty().lastPlayedTimestamp) +
                     SvcConfigManager::Instance().RemoteAiGamesRefreshDelayInSeconds() +
                     kComputerGrace;
  const double now =
      static_cast<double>(SvcTimeSync::Instance().UtcNow().toMSecsSinceEpoch()) / 1000;
  waitAndUpdateAiGame_ = CallAfter(this, std::max(due - now, 0.0), [this] { ReloadGame(); });
}

}  // namespace tavlin
