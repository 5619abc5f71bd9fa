/*
 * Turns the data of the open game into what the footer shows. Initialize is the way in for that
 * data: it picks the turn buttons or the waiting panel, prices the hint and autoplay buttons, and
 * ends with the text line. It stops before touching anything when the footer is destroyed or the
 * game lacks its info or state. The buttons for a new or next game leave through the controller
 * and start the other game only in its callback.
 */
#include "game_board/footer/gameboard_footer_manager.h"

#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "foundation/colors/color_util.h"
#include "foundation/colors/gui_colors.h"
#include "game_board/footer/play_button_controller.h"
#include "game_board/game_data/current_game.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/rack/rack_letters_builder.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_events.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/launcher/game_launcher_service.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

void ShowPrice(SceneObject* tag, bool shown, int jokers) {
  SetActive(tag, shown);
  // A hidden tag keeps its old text; the price is written anew when the tag is shown.
  if (!shown) return;
  GetComponentInChildren<Label>(tag, Search::kIncludeInactive)
      ->SetText(LabelKeyConstants::GetCoinsJokersText(0, jokers));
}

}  // namespace

TAVLIN_QML_TYPE(GameboardFooterManager)

void GameboardFooterManager::Invalidate() { Initialize(CurrentGame().get()); }

void GameboardFooterManager::Initialize(const GameData* gameDto) {
  if (!IsAlive(this)) return Log::Warning("[Initialize] the footer object is destroyed");
  if (!gameDto || !gameDto->info || !gameDto->newState) {
    return Log::Error("[Initialize] invalid gameDto");
  }
  const GameData& game = *gameDto;

  SetActive(chatPanel_, !game.info->roomId.isEmpty());
  // Set before SetIsYourTurn, which reads it when it picks between the next and the new game
  // button. A tutorial step hides both.
  showNextGameButtons_ = !SvcTutorial::GetStep();
  SetIsFinished(IsFinished(game));

  // Passing the device on, whoever is to move is the player.
  const QString& color = PlayerAt(game, HoldersSeat(game)).color;
  for (SceneObject* button : {shuffleButton_, validateButton_}) {
    tavlin::GetComponent<PlayButtonController>(button)->InitButton(color);
  }
  SetIsYourTurn(IsYourTurn(game) || IsLocal(game));
  InitHintButton(game, ColorUtil::GetRealColor(color));
  InitAutoPlayButton(game, ColorUtil::GetRealColor(color));
  // Comes last, because SetIsYourTurn clears the text line that this fills.
  SetTextMessage(game);
}

void GameboardFooterManager::SetChatCount(int count) {
  SetActive(chatCounterPanel_, count > 0);
  chatCounterValue_->SetText(QString::number(count));
  chatCount_ = count;
}

void GameboardFooterManager::SetIsFinished(bool finished) {
  if (!finished) return;
  for (SceneObject* part : {localizeRemoteAiCountdown_, nextPartyContainer_, newPartyContainer_}) {
    SetActive(part, false);
  }
}

void GameboardFooterManager::SetIsYourTurn(bool yourTurn) {
  HideOpponentTurnText();
  SetActive(opponentTurnPanel_, !yourTurn);
  for (SceneObject* button : std::as_const(yourTurnButtons_)) SetActive(button, yourTurn);
  GetComponent<Animator>()->SetBool("YourTurn", yourTurn);

  if (yourTurn) {
    // Without a rack or a board the choice falls back to skip and shuffle.
    SetCanCancel(rack_ && rack_->HasFreeSpace());
    SetCanSendWord(board_ && board_->CanSendWord());
  } else {
    HideCancelSkipButtons();
    SetButtonsNewAndNextParty();
  }
}

// Exactly one of cancel and skip is active after this; SetCanSendWord does the same for validate
// and shuffle.
void GameboardFooterManager::SetCanCancel(bool canCancel) {
  SetActive(cancelButton_, canCancel);
  SetActive(skipButton_, !canCancel);
}

void GameboardFooterManager::SetCanSendWord(bool canSend) {
  SetActive(validateButton_, canSend);
  SetActive(shuffleButton_, !canSend);
}

void GameboardFooterManager::HideCancelSkipButtons() {
  SetActive(cancelButton_, false);
  SetActive(skipButton_, false);
}

void GameboardFooterManager::SetButtonsNewAndNextParty() {
  const bool has_next = SvcPlayerGames::Instance().GetNextGameWithPlayersToPlay() != nullptr;
  SetActive(nextPartyContainer_, showNextGameButtons_ && has_next);
  SetActive(newPartyContainer_, showNextGameButtons_ && !has_next);
}

void GameboardFooterManager::InitHintButton(const GameData& game, const QColor& color) {
  const SvcConfigManager& settings = SvcConfigManager::Instance();
  // Unlike the turn buttons, the hint does not take a local game by itself as the player's turn.
  const bool shown = IsYourTurn(game) && settings.IsHintEnabled() && IsHintEnabled(game);
  SetActive(hintButton_, shown);
  if (!shown) return;

  ShowPrice(hintPriceContainer_, !HasFreeHint(game), settings.HintCost());
  const bool used = HasGameHint(game);
  // A hint already used in this game leaves the button visible, but in the disabled colour and
  // without response.
  SetColor(hintButton_,
           used ? GUIColors::GetColorFromName(GUIColors::COLOR_PALETTE_NAME_DISABLE) : color);
  hintButton_->SetInteractable(!used);
}

void GameboardFooterManager::InitAutoPlayButton(const GameData& game, const QColor& color) {
  const SvcConfigManager& settings = SvcConfigManager::Instance();
  const bool shown = IsYourTurn(game) && settings.IsAutoplayEnabled() && IsAutoplayEnabled(game);
  SetActive(autoPlayButton_, shown);
  if (!shown) return;

  // The price shows only when neither the game's own autoplay nor a free one is there. With a cost
  // of 3 the label gets 0 coins and 3 jokers.
  ShowPrice(autoplayPriceContainer_, !HasGameAutoplay(game) && !HasFreeAutoPlay(game),
            settings.AutoplayCost());
  SetColor(autoPlayButton_, color);
}

void GameboardFooterManager::ButtonHidden() {
  SetActive(opponentTurnPanel_, false);
  SetActive(yourTurnPanel_, true);
}

void GameboardFooterManager::OnNewParty() {
  // The callback captures nothing, so it does not need the footer to outlive the wait.
  gameboardController_->LeaveAfterAd({}, [] {
    TavlinEvents::GameboardOnNewGame();
    GameboardEvents::Instance().OnNewGame();
  });
}

void GameboardFooterManager::OnNextParty() {
  gameboardController_->LeaveAfterAd({}, [] {
    TavlinEvents::GameboardOnNextGame();
    // Asked again here, since the answer may have changed after the button was shown. No game, or
    // one with a negative id, leads to a new game instead; an id of 0 is loaded.
    const auto next = SvcPlayerGames::Instance().GetNextGameWithPlayersToPlay();
    if (next && next->id >= 0) {
      GameLauncherService::Instance().LoadGameAndStart(next->id);
    } else {
      GameboardEvents::Instance().OnNewGame();
    }
  });
}

void GameboardFooterManager::OnClickDictionary() { SvcPopup::Instance().ShowSupportDictionary(); }

}  // namespace tavlin

#include "moc_gameboard_footer_manager.cpp"
