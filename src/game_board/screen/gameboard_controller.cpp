#include "game_board/screen/gameboard_controller.h"

#include "ads/rewarded_video.h"
#include "ads/svc_interstitial_ads.h"
#include "engine/core/log.h"
#include "foundation/colors/color_util.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/animations/delta_animator.h"
#include "game_board/animations/gameboard_anim_manager.h"
#include "game_board/drag/letter_drag_handler.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_object.h"
#include "game_board/letters/seat_colors.h"
#include "game_board/placement/word_manager.h"
#include "game_board/rack/rack_letters_builder.h"
#include "game_board/scores/bet_builder.h"
#include "game_board/scores/player_score_builder.h"
#include "game_board/screen/gameboard_view.h"
#include "game_board/screen/turn_news.h"
#include "game_board/skins/gameboard_skin_controller.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

/// Seconds for which the board is shown as it was, before the last move is replayed on it.
constexpr double kReplayDelay = 1;
/// Up to this version a game counts as only just created.
constexpr int kLastVersionOfNewGame = 3;

ScoreChange ScoresOf(const GameData& game, bool local_seat) {
  const dto::OldGameState& before = game.oldState.OrEmpty();
  const dto::NewGameState& after = game.newState.OrEmpty();
  if ((game.info.OrEmpty().playerIndex == 0) == local_seat) {
    return {before.player1.OrEmpty(), after.player1.OrEmpty()};
  }
  return {before.player2.OrEmpty(), after.player2.OrEmpty()};
}

void NoteFirstSteps(const GameData& game) {
  if (SvcPlayerStats::Instance().HasFinishedGame() != 0 || IsLocal(game)) return;
  if (UserPreferenceUtils::IsMyFirstPlayWord()) {
    UserPreferenceUtils::SetDoneMyFirstPlayWord();
  } else if (UserPreferenceUtils::IsMyFirstLetterStolen() &&
             !game.delta.OrEmpty().stolenLetters.empty()) {
    UserPreferenceUtils::SetDoneMyFirstLetterStolen();
  }
}

/// As the footer sees it: passing the device on, whoever is to move is the player.
SeatColors::Seats SeatsOf(const GameData& game) {
  const int seat = HoldersSeat(game);
  return {.mine = ColorUtil::GetPlayerColor(PlayerAt(game, seat).color),
          .theirs = ColorUtil::GetPlayerColor(PlayerAt(game, seat == 1 ? 0 : 1).color),
          .mineDotted = seat == 1};
}

bool ShowInterstitial(const QString& placement_suffix) {
  return SvcInterstitialAds::Instance().Show(TavlinAppRoot::Root()->GetCurrentLevelName() +
                                             placement_suffix);
}

/// Passing the device on, nobody's level is shown; nor is that of the computer or of an empty seat.
bool HidesLevel(const GameData& game, bool local_seat) {
  if (IsLocal(game)) return true;
  return !local_seat && (IsRemoteAi(game) || !HasOpponent(game));
}

}  // namespace

TAVLIN_QML_TYPE(GameboardController)

GameboardController::GameboardController() : context_(AppContext::Instance().GameContext()) {
  // The screen's other parts read the game as they wake, in no particular order.
  if (!context_ || !context_->GameDto) context_ = std::make_shared<GameContext>(GameData{});
}

GameData& GameboardController::Game() const { return *context_->GameDto; }

void GameboardController::Awake() {
  betBuilder_->SetGain(Game().info.OrEmpty().bet.OrEmpty().gain);
  InitOldState();
}

void GameboardController::Start() {
  SvcInterstitialAds::Instance().OnInterstitialClosed.Add(this, &GameboardController::OnAdClosed);
  SvcPlayerGames::Instance().OnPlayerDataUpdated.Add(this, &GameboardController::GamesUpdated);
  TurnNews::Instance().OnHelpGiven.Add(this, &GameboardController::OnHelpGiven);
  VideoRewardNews::Instance().OnGiven.Add(this, &GameboardController::OnVideoRewardNews);
  RefreshFriendsIfNew();
  ScheduleGameRefreshIfNecessary();
  lookedAt_ = Time::RealTime();
}

void GameboardController::OnDestroy() {
  SeatColors::Forget(this);
  // Left before the move that ended the game was shown, the board has not counted its gain, which
  // no later answer names again: the purse is the server's.
  if (gainDueAt_) SvcPlayerInventory::Refresh();
}

void GameboardController::OnApplicationPause(bool paused) {
  CancelActiveDragginLetters();
  if (paused) {
    UnscheduleGameRefresh();
  } else {
    ScheduleGameRefreshIfNecessary();
  }
}

// An invitation by friend code has just made the two players each other's favourites.
void GameboardController::RefreshFriendsIfNew() const {
  const dto::GameInfo& info = Game().info.OrEmpty();
  if (info.type == dto::GameTypeDto::FRIEND_CODE && info.previousGameId == 0 &&
      Version() <= kLastVersionOfNewGame &&
      !SvcPlayerFriendsStats::Instance().IsFriend(info.player1.OrEmpty().publicId)) {
    SvcPlayerFriendsStats::Refresh();
  }
}

void GameboardController::UpdateNewState(bool showDragAndDrop) {
  inCheckProcess_ = false;
  dataToUpdate_ = true;
  dragAndDropFaked_ = !showDragAndDrop;
}

void GameboardController::Update() {
  CheckTiming();
  LookUnasked();
  if (!dataToUpdate_ || playingGameboardAnim_) return;

  InitOldState();
  if (std::exchange(dragAndDropFaked_, true)) {
    dataToUpdate_ = false;
    AnimateDelta();
  } else {
    StartRoutine(FakeDragAndDrop());
  }
}

void GameboardController::InitOldState() {
  const GameData& game = Game();
  const dto::GameInfo& info = game.info.OrEmpty();
  const dto::OldGameState& state = game.oldState.OrEmpty();
  const AbstractLetterBuilder::Players players{info.player1, info.player2};

  LetterDragHandler::KillAllDraggingLetters();
  auto word = boardLettersBuilder_->currentWord();
  if (!word) word = std::make_shared<WordManager>(rackLettersBuilder_);
  GameboardSkinController::ChangeSkin(info.bet.OrEmpty().type);
  SeatColors::Show(this, SeatsOf(game));

  rackLettersBuilder_->Init(state.rack, game.delta.OrEmpty().pendingLetters, players,
                            OldActivePlayer(game), word);
  boardLettersBuilder_->Init(state.board, players, word);
  playerScoreBuilder_->Init(ScoresOf(game, /*local_seat=*/true).before, Me(game), info,
                            HidesLevel(game, /*local_seat=*/true));
  opponentScoreBuilder_->Init(ScoresOf(game, /*local_seat=*/false).before, Opponent(game), info,
                              HidesLevel(game, /*local_seat=*/false));
}

void GameboardController::ShowPlayers() {
  const GameData& game = Game();
  const dto::GameInfo& info = game.info.OrEmpty();
  playerScoreBuilder_->ShowPlayer(Me(game), info, HidesLevel(game, /*local_seat=*/true));
  opponentScoreBuilder_->ShowPlayer(Opponent(game), info, HidesLevel(game, /*local_seat=*/false));
  footerManager_->Invalidate();
}

Routine GameboardController::FakeDragAndDrop() {
  const dto::List<dto::LetterDto> letters = Game().delta.OrEmpty().pendingLetters.NonNull();
  if (letters.empty()) co_return;
  const auto tiles = rackLettersBuilder_->AddLetters(letters, OldActivePlayer(Game()));

  // The flights start from where the layout has put the tiles.
  co_await EndOfFrame();
  for (size_t i = 0; i < letters.size(); ++i) {
    deltaAnimator_->FakeDragAndDrop(tiles[i], letters[i]->x, letters[i]->y);
  }
  LaunchGameboardAnim({}, kReplayDelay, /*keepDisable=*/true);
}

void GameboardController::AnimateDelta() {
  const GameData& game = Game();
  const int mover = OldActivePlayer(game);
  const int next = game.newState.OrEmpty().activePlayer;

  deltaAnimator_->UpdateBoard(game.delta, mover);
  deltaAnimator_->UpdateBoardEvents(game.delta, mover == game.info.OrEmpty().playerIndex);
  deltaAnimator_->UpdateScore(game.delta, ScoresOf(game, /*local_seat=*/true),
                              ScoresOf(game, /*local_seat=*/false));
  if (!IsFinished(game) && !deltaAnimator_->UpdateRackEvents(game.delta, next)) {
    rackLettersBuilder_->ChangeRackOwner(next, game.delta.OrEmpty().newLetters,
                                         gameboardAnimManager_);
  }
  LaunchGameboardAnim([this, shown = Clone(game), was_finished = isGameFinished_] {
    OnGameboardAnimEnds(shown, was_finished);
  });
}

void GameboardController::LaunchGameboardAnim(Action endCallback, double delay, bool keepDisable) {
  playingGameboardAnim_ = true;
  SetGroupsInteractable(groupToDisableDuringAnimation_, false);
  const auto ended = [this, endCallback = std::move(endCallback), keepDisable] {
    playingGameboardAnim_ = false;
    if (!keepDisable) SetGroupsInteractable(groupToDisableDuringAnimation_, true);
    Invoke(endCallback);
  };
  gameboardAnimManager_->LaunchAnim(Weak(this, ended), delay);
}

void GameboardController::OnGameboardAnimEnds(const GameData& game, bool wasFinished) {
  UpdateGameEvents(game);
  DisplayGameHint(game);
  DisplayGameAutoplay(game);
  if (wasFinished || IsFinished(game)) {
    ShowMessagesThenEnd(game);
  } else {
    ScreenshotOk(game);
  }
  ShowGameHelpUnlock(game);
}

void GameboardController::UpdateGameEvents(const GameData& game) {
  // The answer to the move that won counts its gain once, as it is shown for the first time. A
  // game that is loaded may have paid its gain into a purse that the app has loaded since, or
  // not yet: only the server can tell.
  const bool gainDue = gainDueAt_ == game.newState.OrEmpty().version;
  if (gainDue) gainDueAt_.reset();
  for (const dto::GameEventDto& event : game.delta.OrEmpty().events) {
    if (const auto gain = event.As<dto::GainDto>()) {
      SvcPlayerInventory& inventory = SvcPlayerInventory::Instance();
      gainDue ? inventory.SetCoinsCount(inventory.CoinsCount() + gain->gain)
              : SvcPlayerInventory::Refresh();
    } else if (event.Is<dto::GameFinishedDto>()) {
      isGameFinished_ = true;
    } else if (event.Is<dto::BoardResetedDto>()) {
      boardLettersBuilder_->Reset();
    } else if (const auto reward = event.As<dto::GameRewardDto>()) {
      SvcPopup::Instance().ShowFacebookGameRewardInvitation(reward->coins, reward->jokers);
    }
  }
}

void GameboardController::ScreenshotOk(const GameData& game) {
  ShowMessages(game);
  if (!std::exchange(userDoSkipOrPlay_, false)) return;
  NoteFirstSteps(game);
  ShowInterstitial("_EndTurn");
}

void GameboardController::LeaveAfterAd(const QString& placementSuffix, Action leave) {
  // Buttons call this, and an exception must not pass through them.
  Log::Guarded([&] {
    if (userDoSkipOrPlay_ && ShowInterstitial(placementSuffix)) {
      afterAd_ = std::move(leave);
    } else {
      leave();
    }
  });
}

void GameboardController::OnAdClosed() {
  CancelActiveDragginLetters();
  Invoke(std::exchange(afterAd_, {}));
}

void GameboardController::CancelActiveDragginLetters() {
  LetterDragHandler::CancelDraggingLetters();
}

LetterBuilder* GameboardController::GetLetterAt(int w, int h) const {
  const LetterObject* letter = boardLettersBuilder_->LetterAt(w, h);
  return letter ? letter->letterBuilder() : nullptr;
}

}  // namespace tavlin

#include "moc_gameboard_controller.cpp"
