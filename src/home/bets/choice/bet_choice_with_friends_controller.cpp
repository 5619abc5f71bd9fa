/*
 * Shows the stake, gain and turn time of the bet between friends and opens one of three screens
 * for choosing an opponent. The button handlers each report their event and then go through
 * OpenToCreateGame.
 */
#include "home/bets/choice/bet_choice_with_friends_controller.h"

#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "home/bets/choice/create_game_view.h"
#include "home/bets/svc_game_bet.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {
namespace {

void OpenToCreateGame(const QString& level) {
  // The parameter makes the opened screen create the game itself instead of passing the opponent
  // on to the bet choice.
  TavlinAppRoot::Root()->SwitchToLevel(level, CreateGameView::CreateInitV2Param());
}

}  // namespace

TAVLIN_QML_TYPE(BetChoiceWithFriendsController)

void BetChoiceWithFriendsController::ShowOffer(bool wanted) {
  const SvcGameBet& bets = SvcGameBet::Instance();
  const auto bet = bets.GetWithFriendBetConf();
  // Hidden if it is unwanted or there is no bet. The tips are filled in whenever there is a bet,
  // even for a hidden block.
  SetActive(object(), wanted && bet);
  if (!bet) return;
  // Counts on a bet between friends coming with its game configuration, so this has to stay behind
  // the check above.
  const int turn = bets.GetWithFriendGameConf()->maxTurnDurationInSeconds;
  SetTipsValues(bet->bet, bet->gain, DateTimeToStringUtils::DescDuration(turn));
}

void BetChoiceWithFriendsController::SetTipsValues(int bet, int gain, const QString& duration) {
  tips_->SetText(LocaleUtils::Get("Txt.BetChoiceV2.WithFriends.Tips", bet, gain, duration));
}

void BetChoiceWithFriendsController::HandleBtnPlayFriendCode() {
  TavlinEvents::NewGameFriendCode();
  OpenToCreateGame(AppGlobals::LEVEL_ADD_TAVLIN_FRIEND);
}

void BetChoiceWithFriendsController::HandleBtnPlayFavoriteOpponents() {
  TavlinEvents::NewGameFavoriteOpponents();
  OpenToCreateGame(AppGlobals::LEVEL_FAVORITE_OPPONENTS);
}

void BetChoiceWithFriendsController::HandleBtnPlayLastOpponents() {
  TavlinEvents::NewGameLastOpponents();
  OpenToCreateGame(AppGlobals::LEVEL_LAST_OPPONENTS);
}

}  // namespace tavlin

#include "moc_bet_choice_with_friends_controller.cpp"
