/*
 * Runs a chain of checks that may each put something in front of the player, until one does or the
 * chain ends. StartChecking feeds RunCheck the values of Boons in turn, so their order is the
 * priority. Two gates stand before a pass: the time in nextCheck_, which a special bet moves ahead
 * and which drops the pass, and something already open, which leaves it to ResumeWaitingPass by
 * way of passWaiting_.
 */
#include "home/prompts/svc_check_boon.h"

#include "accounts/profile/svc_profile.h"
#include "engine/core/clock.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/bets/svc_game_bet.h"
#include "home/rewards/svc_reward.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/data_service_shell.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

bool ShowFacebookWarningIfNeeded() {
  const auto player = AppContext::Instance().LocalPlayer();
  // Other players leave here before the counter is touched.
  if (!player || !player->HasIdAndFbToken()) return false;

  auto& store = UserPreferenceService::Registered();
  const int passes = store.LoadCount(SvcCheckBoon::FacebookWillBeRemovedCount, -1);
  // A missing count reads as -1 and is due at once. With a setting of 3, the warning stores 0, the
  // next four calls store 1, 2, 3 and 4, and the one that reads 4 warns again.
  const bool due =
      passes < 0 || passes > SvcConfigManager::Instance().FacebookWillBeRemovedShowEvery();
  // Added in 64 bits, so that the largest int does not overflow.
  store.SaveValue(SvcCheckBoon::FacebookWillBeRemovedCount, due ? 0 : qint64{passes} + 1);
  if (due) {
    SvcPopup::Instance().ShowAlertFacebook(
        [] {}, [] { Wiring::Get<IGuestAlert>().CheckAppleAssociate(AppGlobals::LEVEL_MENU); },
        [] { Wiring::Get<IGuestAlert>().CheckGoogleAssociate(AppGlobals::LEVEL_MENU); });
  }
  return due;
}

/// A profile is no popup, but a prompt would cover it all the same.
bool SomethingInFront() {
  return SvcPopup::Instance().IsPopupOpened() || SvcProfile::Instance().IsShowing();
}

}  // namespace

void SvcCheckBoon::StartChecking() {
  // A pass asked for earlier is this one, or was one of those that the delay skips.
  passWaiting_ = false;
  // A pass asked for during the delay is dropped, not put off: passWaiting_ is already false.
  if (!IsCheckAvailable()) return;
  passWaiting_ = SomethingInFront();
  if (passWaiting_) return;
  // The value after the last boon matches no case, so RunCheck returns false and ends the loop. A
  // new boon without a case would end it early.
  int boon = 0;
  while (RunCheck(static_cast<Boons>(boon))) ++boon;
}

void SvcCheckBoon::ResumeWaitingPass() {
  if (passWaiting_ && !SomethingInFront()) StartChecking();
}

bool SvcCheckBoon::IsCheckAvailable() const {
  return !nextCheck_.isValid() || Time::UtcNow() > nextCheck_;
}

void SvcCheckBoon::IncreaseNextCheck() {
  const double delay = SvcConfigManager::Instance().CheckBoonIncreaseTimeDelayInSeconds();
  nextCheck_ = Time::UtcNow().addMSecs(qRound64(delay * 1000));
}

bool SvcCheckBoon::RunCheck(Boons boon) {
  if (SomethingInFront()) return false;
  // In the tutorial four checks are not even called and count as having nothing to show. The
  // league reward, the cup and the Facebook warning run all the same.
  const bool inTutorial = SvcTutorial::GetStep().has_value();
  switch (boon) {
    case Boons::ProBet:
      return inTutorial || !ShowSpecialBetIfNeeded();
    case Boons::LeagueReward:
      return !SvcLeagues::Instance().CheckEndOfLeague();
    case Boons::Rating:
      return inTutorial || !SvcAppRating::Instance().CheckRatingIsNeeded();
    case Boons::GuestWarning:
      return inTutorial || !SvcPlayerStats::Instance().ShowGuestWarningIfNeeded();
    case Boons::PleaseComeBack:
      return inTutorial || !SvcReward::Instance().ShowPleaseComeBackPopupIfNeeded();
    case Boons::Cup:
      return !SvcLeagues::Instance().CheckCupStart();
    case Boons::FacebookWarning:
      return !ShowFacebookWarningIfNeeded();
  }
  return false;
}

bool SvcCheckBoon::ShowSpecialBetIfNeeded() {
  auto& bets = SvcGameBet::Instance();
  if (!bets.ShouldShowSpecialBetPopup()) return false;
  // Set before the popup opens, so that a pass started when it closes already meets the delay.
  IncreaseNextCheck();
  bets.ShowSpecialBetPopup();
  return true;
}

}  // namespace tavlin
