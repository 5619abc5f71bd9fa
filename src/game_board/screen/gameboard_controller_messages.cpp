// What the player is told once the board stands still, and the way out of a finished game.

#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/game_data/board_notice.h"
#include "game_board/game_data/current_game.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_view.h"
#include "leagues_shop/sharing/screenshots.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

// A game without a new state, or without a state in it, gives the value of an empty state instead
// of a null access.
dto::GameStateValueDto StateOf(const GameData& game) {
  return game.newState.OrEmpty().state.OrEmpty().value;
}

void OpenEndOfGame() { TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_END_GAME); }

}  // namespace

// Runs the joker choice once the message is dealt with, whereas ShowMessagesThenEnd goes on to
// leave the game. Both capture the game by value, since a popup may close long after the caller's
// reference has ended.
void GameboardController::ShowMessages(const GameData& game) {
  ShowBoardMessage(Weak(this, [this, game] { OfferJokerChoice(game); }), game);
}

void GameboardController::ShowMessagesThenEnd(const GameData& game) {
  ShowBoardMessage(Weak(this, [this, game] { AfterShowBoardMessage(game); }), game);
}

// The action is not tied to a popup: where there is nothing to tell, it may run at once, before
// this returns.
void GameboardController::ShowBoardMessage(const Action& messagePopupClosed, const GameData& game) {
  footerManager_->Invalidate();
  if (IsFinished(game)) {
    ShowBoardMessageGameFinished(messagePopupClosed, game);
  } else {
    ShowBoardMessageGameNotFinished(messagePopupClosed, game);
  }
}

void GameboardController::ShowBoardMessageGameNotFinished(const Action& followUp,
                                                          const GameData& game) {
  using enum BoardNotice::Kind;
  const SvcConfigManager& settings = SvcConfigManager::Instance();
  const BoardNotice notice = BoardNotice::For(game);

  switch (notice.kind) {
    // Unlike kFollowUp, this ends the chain: the follow-up does not run, so no joker choice is
    // offered either.
    case kNothing:
      return;
    case kFollowUp:
      return followUp();
    case kOwnVortexText:
      // When the preference no longer asks for this popup, the follow-up runs directly; otherwise
      // the case shares the text popup below.
      if (!UserPreferenceUtils::IsMustShowVortexPopup()) return followUp();
      [[fallthrough]];
    case kText:
      return view_->ShowPopupMessage(
          "Gameboard_Message_" + ToString(BoardMessage(game)),
          LocaleUtils::Get(notice.textKey, LocaleUtils::GetPlayerName(notice.argument)), followUp);
    case kVortexExplanation:
      // The counter rises only when the popup is shown: with a limit of 2 it appears at counts 0
      // and 1. The follow-up is not run in this case, whether the popup appears or not.
      if (UserPreferenceUtils::GetNbVortexFirstWordPopupShowed() <
          settings.LimForVortexFirstWordPopup()) {
        view_->ShowPopupAfterVortex();
        UserPreferenceUtils::IncrementNbVortexFirstWordPopupShowed();
      }
      return;
    case kCancelOffer:
      // Before the offer is due, the messages go on as if there were no notice.
      if (!IsCancelOfferDue(game, ServerUnixTime(), settings.CancelPopupDelay())) return followUp();
      return ShowCancelOffer(followUp, game.info->bet->price);
  }
}

// Waiting, giving up and closing all end in the follow-up, so the chain of messages continues
// whatever the player picks.
void GameboardController::ShowCancelOffer(const Action& followUp, int price) {
  const QString key = "Gameboard_AskDelayed";
  const auto give_up = [resign = Weak(this, &GameboardController::Resign),
                        close = SvcPopup::CloseThen(key, /*valid=*/false, followUp)] {
    // The resignation is sent before the close action, which also runs the follow-up.
    resign();
    close();
  };
  SvcPopup::Instance().ShowMultipleChoicePopup(
      key, Localization::Localize("Txt.PopupGameboard.Title.Message"),
      LocaleUtils::Get("Txt.Popup.Message.AskCancelGameDelayed", price), /*isCloseEnable=*/true,
      {{Localization::Localize("Txt.Popup.Button.WaitCancelGameDelayed"),
        PopupChoice::ButtonType::FRONTWARD, SvcPopup::CloseThen(key, /*valid=*/true, followUp)},
       {Localization::Localize("Txt.Popup.Button.ValidCancelGameDelayed"),
        PopupChoice::ButtonType::BACKWARD, give_up},
       // Closed without an answer, the game waits on and its messages go on.
       {{}, PopupChoice::ButtonType::CLOSE, followUp}});
}

// Only rejected, cancelled and resigned games get a popup here; any other ending passes straight
// to the follow-up.
void GameboardController::ShowBoardMessageGameFinished(const Action& followUp,
                                                       const GameData& game) {
  const QString title = Localization::Localize("Txt.Popup.ConfirmSkip.Title");
  const QString opponent = LocaleUtils::GetPlayerName(Opponent(game).name);

  if (StateOf(game).Is<dto::RejectedState>()) {
    const QString key = "RejectedState";
    // With no opponent name to put into the sentence, a text without a name is used.
    const QString message = opponent.isEmpty()
                                ? Localization::Localize("Error_NET_ID1000")
                                : LocaleUtils::Get("Txt.Popup.Message.GameRejected", opponent);
    SvcPopup::Instance().ShowErrorMessagePopup(key, title, message,
                                               SvcPopup::CloseThen(key, /*valid=*/true, followUp));
  } else if (StateOf(game).Is<dto::CanceledState, dto::ResignedState>()) {
    const QString key = "CanceledState";
    SvcPopup::Instance().ShowErrorMessagePopup(
        key, title, LocaleUtils::Get("Txt.Popup.Message.GameCanceled", opponent), [key, followUp] {
          // The popup is closed first because the follow-up may open another one or leave the
          // screen.
          SvcPopup::Instance().ClosePopupImmediatly(key, /*valid=*/true);
          followUp();
        });
  } else {
    followUp();
  }
}

// Sorts the endings: cancelled and rejected games are removed and left at once, a resigned one
// skips the screenshot, and the others go through it to ScreenshotEndOk.
void GameboardController::AfterShowBoardMessage(const GameData& game) {
  // A reload still scheduled for the computer's move must not fire while the game is being left.
  UnscheduleGameRefresh();
  if (StateOf(game).Is<dto::CanceledState, dto::RejectedState>()) return RemoveGameAndQuit();

  footerManager_->Invalidate();
  if (StateOf(game).Is<dto::ResignedState>()) return ScreenshotEndOk(game);
  if (!game.info) return ScreenshotEndOk(Game());
  StartRoutine(Screenshots::TakeGameboardEndScreenshot(
      game.info->id, Weak(this, [this, game] { ScreenshotEndOk(game); })));
}

void GameboardController::ScreenshotEndOk(const GameData& game) {
  const auto& stats = SvcPlayerStats::Instance().Data();
  // The stored stats still hold the level from before this game's result: a stored 4 against 5 in
  // the game announces a new level, while 5 against 5 opens the end screen directly. Without stats
  // there is nothing to compare, and the end screen opens too.
  if (!stats || stats->level >= game.playerLevel) return OpenEndOfGame();

  // Refreshing comes after the comparison, which needs the old level.
  SvcPlayerStats::Refresh();
  // The unlocked bet is worked out now and kept in the callback, which therefore needs no
  // reference to the game when the player closes the popup.
  const auto on_quit = [unlocked = GetUnlockBet(game)] {
    SvcPopup::Instance().CloseLevelUpPopup();
    if (unlocked) {
      // This popup takes the place of opening the end screen, which this callback then does not
      // do.
      SvcPopup::Instance().ShowUnlockBetPopup(*unlocked);
    } else {
      OpenEndOfGame();
    }
  };
  SvcPopup::Instance().ShowLevelUpPopup(on_quit, game.playerLevel);
}

}  // namespace tavlin
