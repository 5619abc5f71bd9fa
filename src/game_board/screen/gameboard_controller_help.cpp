// Hints and automatic play: the server finds both, and jokers pay unless they are free.

#include <set>

#include "engine/core/log.h"
#include "foundation/colors/color_util.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/animations/delta_animator.h"
#include "game_board/cells/cell_container.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/rack/rack_letters_builder.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_view.h"
#include "game_board/screen/turn_news.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "protocol/board_layout.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/cc.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

/// Real seconds in which the word that was being laid flies back to the rack.
constexpr double kReturnToRackSeconds = 0.5;

bool CanPay(int jokers) { return SvcPlayerInventory::Instance().JokerCount() >= jokers; }

}  // namespace

// Both free-help explanations, for the hint and for the automatic play, pass through this one
// gate, so turning hints off in the settings silences both. A tutorial step in progress blocks
// them too.
bool GameboardController::CanShowFreeHelpTuto() const {
  return !SvcTutorial::GetStep() && SvcConfigManager::Instance().IsHintEnabled() &&
         !IsFinished(Game()) && IsYourTurn(Game());
}

// Shows at most one unlock popup per call: once the hint's popup reports that it was shown, the
// automatic play's is not tried. The flag keeps the popups' answer, so a call in which neither
// appears leaves it false and the next call tries again.
void GameboardController::ShowGameHelpUnlock(const GameData& game) {
  if (hasSeenUnlockHelp_) return;
  SvcPopup& popups = SvcPopup::Instance();
  hasSeenUnlockHelp_ =
      (HasFreeHint(game) && !HasGameHint(game) && popups.ShowUnlockHint()) ||
      (HasFreeAutoPlay(game) && !HasGameAutoplay(game) && popups.ShowUnlockAutoplay());
}

// Tries the free-hint explanation first, then the warning that a hint costs jokers, and asks for
// the hint directly only when neither popup appears. A popup that appears receives UseHint as its
// action, hence the early returns: going on would request the hint before the player has answered.
void GameboardController::OnClickUseHint() {
  if (ShowGameHintTuto()) return;
  if (!hasSeenHintTuto_ && !HasFreeHint(Game())) {
    // The flag is shared with ShowGameHintTuto, so after either popup later taps go straight to
    // UseHint. If the popup was not shown, the flag stays false and the hint is requested at once.
    hasSeenHintTuto_ =
        SvcPopup::Instance().ShowHintNotFree(Weak(this, &GameboardController::UseHint));
    if (hasSeenHintTuto_) return;
  }
  UseHint();
}

bool GameboardController::ShowGameHintTuto() {
  // The count of views must be below the configured limit: with a limit of 3, the explanation can
  // appear at counts 0, 1 and 2, but not at 3.
  if (hasSeenHintTuto_ || !CanShowFreeHelpTuto() || !HasFreeHint(Game()) || HasGameHint(Game()) ||
      UserPreferenceUtils::NbSeenFreeHintTuto() >=
          SvcConfigManager::Instance().FreeHintNbTutoShow()) {
    return false;
  }
  hasSeenHintTuto_ = true;
  SvcPopup::Instance().ShowTutoHint(Weak(this, &GameboardController::UseHint));
  return true;
}

void GameboardController::UseHint() {
  // A free hint skips the price check. Otherwise the balance must reach the cost: at a cost of 2,
  // two jokers are enough, while one leads to the popup and no request is sent.
  if (!HasFreeHint(Game()) && !CanPay(SvcConfigManager::Instance().HintCost())) {
    return SvcPopup::Instance().ShowHintNoMoreJokers();
  }
  // No joker is deducted here; the balance changes when the reply brings the new count.
  SvcNetworkServices::UseHint(GameId(), Version(),
                              Weak(this, &GameboardController::OnUseHintServiceSuccess),
                              ActError("Txt.Popup.Message.HintUnknown"));
}

void GameboardController::OnUseHintServiceSuccess(
    const std::shared_ptr<dto::UseHintResponseDto>& reply) {
  // The balance belongs to the player and not to one game, so it is stored before the check below,
  // which drops the hint of a game other than the one on the board.
  SvcPlayerInventory::Instance().SetJokerCount(reply->jokers);
  if (!reply->hint || reply->hint->gameId != GameId()) return;
  Game().gameHint = reply->hint;
  DisplayGameHint(Game());
  footerManager_->Invalidate();
}

// Without a hint, whatever hint the board still shows is hidden, so this can be called after any
// change of the game. A hint without solutions only brings up a popup.
void GameboardController::DisplayGameHint(const GameData& game) {
  if (!HasGameHint(game)) {
    boardLettersBuilder_->HideGameHint();
  } else if (!HasSolutions(*game.gameHint)) {
    view_->ShowPopupNoHintInfos();
  } else {
    boardLettersBuilder_->ShowGameHint(*game.gameHint, ColorUtil::GetRealColor(Me(game).color));
  }
}

// An automatic play already held by the game goes straight to UseAutoplay, past both popups.
// Otherwise the order is the same as for the hint: free explanation, cost warning, then the
// request.
void GameboardController::ClickUseAutoplay() {
  if (!HasGameAutoplay(Game())) {
    if (ShowGameAutoplayTuto()) return;
    if (!hasSeenAutoplayTuto_ && !HasFreeAutoPlay(Game())) {
      hasSeenAutoplayTuto_ =
          SvcPopup::Instance().ShowAutoplayNotFree(Weak(this, &GameboardController::UseAutoplay));
      if (hasSeenAutoplayTuto_) return;
    }
  }
  UseAutoplay();
}

bool GameboardController::ShowGameAutoplayTuto() {
  if (hasSeenAutoplayTuto_ || !CanShowFreeHelpTuto() || !HasFreeAutoPlay(Game()) ||
      UserPreferenceUtils::NbSeenFreeAutoplayTuto() >=
          SvcConfigManager::Instance().FreeAutoplayNbTutoShow()) {
    return false;
  }
  hasSeenAutoplayTuto_ = true;
  SvcPopup::Instance().ShowTutoAutoplay(Weak(this, &GameboardController::UseAutoplay));
  return true;
}

void GameboardController::UseAutoplay() {
  // Jokers are needed only when the game neither holds an automatic play already nor has a free
  // one.
  if (!HasGameAutoplay(Game()) && !HasFreeAutoPlay(Game()) &&
      !CanPay(SvcConfigManager::Instance().AutoplayCost())) {
    return SvcPopup::Instance().ShowAutoplayNoMoreJokers();
  }
  // The player's own letters must be back in the rack before the answer is laid, because CanLay
  // looks for the needed letters there only.
  Cancel();
  // The game and version are taken now, before the wait, so the request names the board on which
  // the player tapped even if it changes meanwhile.
  StartRoutine(WaiterUseAutoPlay(GameId(), Version()));
}

Routine GameboardController::WaiterUseAutoPlay(qint64 gameId, int version) {
  co_await RealSeconds(kReturnToRackSeconds);
  SvcNetworkServices::UseAutoplay(gameId, version,
                                  Weak(this, &GameboardController::OnUseAutoplayServiceSuccess),
                                  ActError("Txt.Popup.Message.AutoplayUnknown"));
}

void GameboardController::OnUseAutoplayServiceSuccess(
    const std::shared_ptr<dto::UseAutoPlayResponseDto>& reply) {
  SvcPlayerInventory::Instance().SetJokerCount(reply->jokers);
  if (reply->freeAutoPlayQuantity == 0) {
    auto& actions = Game().postPlayAction;
    const auto free = std::ranges::find_if(actions, [](const dto::PostPlayAction& action) {
      return action.Is<dto::FreeAutoPlayAction>();
    });
    // Erasing the end iterator would be undefined behaviour, and the action may already be gone,
    // for instance when the play was paid for.
    if (free != actions.end()) actions.erase(free);
  }
  if (reply->autoPlay && reply->autoPlay->gameId == GameId()) {
    Game().gameAutoPlay = reply->autoPlay;
    DisplayGameAutoplay(Game());
  }
  footerManager_->Invalidate();
}

void GameboardController::DisplayGameAutoplay(const GameData& game) {
  // While another animation runs nothing is laid, but the play stays stored in the game for a
  // later call.
  if (!HasGameAutoplay(game) || IsAnimating()) return;
  const dto::List<dto::LetterDto> letters = game.gameAutoPlay->letters.NonNull();
  if (letters.empty()) return view_->ShowPopupNoHintInfos();
  // The whole play is checked before the first tile moves, so one that does not fit leaves board
  // and rack untouched.
  if (!CanLay(letters)) return Log::Warning("The automatic play does not fit the board");

  for (const auto& letter : letters) {
    deltaAnimator_->FakeDragAndDrop(rackLettersBuilder_->GetLetterState(letter->character),
                                    letter->x, letter->y);
  }
  // The list is captured by value because the callback outlives this function.
  LaunchGameboardAnim([this, letters] { DropAutoplayLetters(letters); });
}

// Each letter must fall on the board, on an empty square, on a square no other letter of the play
// takes, and match a tile of its own in the rack.
bool GameboardController::CanLay(const dto::List<dto::LetterDto>& letters) const {
  QStringList rack;
  for (const CellContainer* slot : rackLettersBuilder_->GetLettersContainers()) {
    if (slot->hasLetter()) rack << slot->containedLetterBuilder()->letter();
  }
  // GetLetterAt sees only tiles already laid, so two letters of the play aimed at the same empty
  // square would both pass it. The second emplace of that square returns false and rejects the
  // play.
  std::set<std::pair<int, int>> taken;
  return std::ranges::all_of(letters, [&](const auto& letter) {
    // The bounds come first, so GetLetterAt is asked only about squares of the board. removeOne
    // uses up one tile per letter: with A, E and R in the rack, a play with two E's fails at the
    // second.
    return board_layout::Contains(letter->x, letter->y) && !GetLetterAt(letter->x, letter->y) &&
           taken.emplace(letter->x, letter->y).second && rack.removeOne(letter->character);
  });
}

void GameboardController::DropAutoplayLetters(const dto::List<dto::LetterDto>& letters) {
  for (const auto& letter : letters) {
    // Tiles are looked up by square, so they must have reached their places by now; a square
    // without a tile is skipped.
    if (const LetterBuilder* tile = GetLetterAt(letter->x, letter->y)) {
      tile->GetComponent<LetterState>()->DropOnBoard(letter->x, letter->y, /*fromRack=*/true);
    }
  }
  footerManager_->Invalidate();
  // The score is computed after the loop, when the whole word has been dropped.
  boardLettersBuilder_->ComputeScore();
  boardLettersBuilder_->MoveIcon(/*isUser=*/true);
  rackLettersBuilder_->AlignLetterOnLeft();
}

// Given on a quiet try, after the tap was told that its answer is awaited: shown as the tap's
// answer would have been, on the board it was asked for.
void GameboardController::OnHelpGiven(const ActNews& news) {
  // Both parameters must match the current board; a version that cannot be read as a number
  // becomes 0.
  if (news.parameters.Text(CC::GAME_ID_PARAMETER_KEY) != QString::number(GameId()) ||
      news.parameters.Text(CC::GAME_VERSION_PARAMETER_KEY).toInt() != Version()) {
    return;
  }
  // The address of the static schema serves as the type tag, which is what makes the static cast
  // of the result valid.
  if (&news.reply_type == &dto::UseHintResponseDto::kSchema) {
    return OnUseHintServiceSuccess(std::static_pointer_cast<dto::UseHintResponseDto>(news.result));
  }
  if (&news.reply_type == &dto::UseAutoPlayResponseDto::kSchema) {
    OnUseAutoplayServiceSuccess(std::static_pointer_cast<dto::UseAutoPlayResponseDto>(news.result));
  }
}

}  // namespace tavlin
