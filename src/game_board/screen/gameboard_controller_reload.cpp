// The opponent's moves reach an open game only by loading it again.

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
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
#include "server_client/player_data/unasked_pace.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/svc_notification.h"

namespace tavlin {
namespace {

/// Seconds that the computer is given beyond its announced delay.
constexpr double kComputerGrace = 3;

/// A board in view asks at least this often, whatever the length of its turns.
constexpr double kSlowestLook = 30;

/// How long the turns of the game last, in seconds; none when not known.
std::optional<qint64> TurnLength(const GameData& game) {
  const dto::NewGameState& state = game.newState.OrEmpty();
  if (state.playMoveTimeLimitUtcUnixTimestamp > 0) {
    return state.playMoveTimeLimitUtcUnixTimestamp - state.lastPlayedTimestamp;
  }
  // The list knows it also while the game waits for its opponent, whose first turn is timed.
  const int listed = SvcPlayerGames::Instance().GetGameTurnDuration(game.info.OrEmpty().id);
  if (listed > 0) return listed;
  return std::nullopt;
}

/// Seconds between two looks; none when the board waits for nobody but the player, or for the
/// computer, whose move it fetches by its own timer.
std::optional<double> LookingPace(const GameData& game) {
  if (IsFinished(game) || IsLocal(game) || IsRemoteAi(game) || IsYourTurn(game)) return {};
  const auto turn = TurnLength(game);
  return turn ? std::min(UnaskedPace(*turn), kSlowestLook) : kSlowestLook;
}

bool SamePlayer(const dto::PlayerInfoDto& a, const dto::PlayerInfoDto& b) {
  return a.publicId == b.publicId && a.name == b.name && a.picture == b.picture &&
         a.level == b.level;
}

/// Who sits there as the player reads it, whatever the language of a guest's name.
QString Identity(const QString& publicId, const QString& name, const QString& picture) {
  return publicId + '\n' + LocaleUtils::GetPlayerName(name) + '\n' + picture;
}

/// The opponent as the games list tells of them, when that is not whom the board shows: one who
/// has just come to the table, or has a new name or picture. Empty otherwise.
QString ListedNewOpponent(const GameData& game) {
  if (IsLocal(game) || IsRemoteAi(game)) return {};
  const auto listed = SvcPlayerGames::Instance().Find(game.info.OrEmpty().id);
  if (!listed) return {};
  const dto::PlayerInfoDto& shown = Opponent(game);
  const QString told =
      Identity(listed->opponentPublicId, listed->opponentName, listed->opponentPicture);
  return told == Identity(shown.publicId, shown.name, shown.picture) ? QString() : told;
}

/// The answer to the tutorial's first word waits until the player has read the explanation.
bool TutorialHoldsReloads() {
  return SvcTutorial::GetStep() == SvcTutorial::TutorialStep::FirstWordPlaced;
}

}  // namespace

void GameboardController::ReloadGame() {
  UnscheduleGameRefresh();
  if (isReloading_ || IsFinished(Game())) return;

  isReloading_ = true;
  lookedAt_ = Time::RealTime();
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
  lookedAt_ = Time::RealTime();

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
    // A look of the board's own accord leaves the letters until there is something to draw.
    CancelActiveDragginLetters();
    boardLettersBuilder_->CancelCurrentLetters();
    game.gameAutoPlay = nullptr;
    UpdateNewState(/*showDragAndDrop=*/OldActivePlayer(game) != game.info->playerIndex);
  } else if (IsFinished(game)) {
    ShowMessagesThenEnd(Clone(game));
  } else if (!SamePlayer(Me(game), Me(before)) || !SamePlayer(Opponent(game), Opponent(before))) {
    ShowPlayers();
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
  if (TutorialHoldsReloads()) return;
  if (!SvcPlayerGames::Instance().IsGameUpToDate(Game())) return ReloadGame();
  // A new name or a seat taken changes no version. The look leaves a word being laid alone, and
  // a list that words a name otherwise than the game does is looked into once.
  const QString opponent = ListedNewOpponent(Game());
  if (opponent.isEmpty() || opponent == listedOpponentLookedFor_ || isReloading_) return;
  listedOpponentLookedFor_ = opponent;
  LookAtGame();
}

void GameboardController::CheckTiming() {
  if (inCheckProcess_ || playingGameboardAnim_) return;
  const qint64 limit = Game().newState.OrEmpty().playMoveTimeLimitUtcUnixTimestamp;
  if (limit < 1 || limit > ServerUnixTime() || TutorialHoldsReloads()) return;
  inCheckProcess_ = true;
  ReloadGame();
}

void GameboardController::LookUnasked() {
  if (isReloading_ || IsAnimating() || FrameLoop::Instance().paused() || TutorialHoldsReloads()) {
    return;
  }
  // A push tells of a move, never of a seat taken.
  if (HasOpponent(Game()) && SvcNotification::Instance().IsReceiving()) return;
  const auto pace = LookingPace(Game());
  if (!pace || Time::RealTime() - lookedAt_ < *pace) return;
  LookAtGame();
}

void GameboardController::LookAtGame() {
  isReloading_ = true;
  lookedAt_ = Time::RealTime();
  // A failure is not the player's concern: the next look comes all the same.
  SvcNetworkServices::LookAtGame(
      AppContext::Instance().LocalPlayerId(), GameId(),
      Weak(this, &GameboardController::LoadGameSuccess),
      Weak(this, [this](const std::shared_ptr<dto::ErrorResponseDto>&) { isReloading_ = false; }));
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
