/*
 * Shows the league prompts: the end of a league or cup, a new cup's welcome, and the leagues
 * presentation as a popup or laid over the profile. The two checks read what LeaguePreferences has
 * stored, show the matching popup and then reset those values, so that each prompt appears once.
 * Their return value tells the caller whether something was settled.
 */
#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "foundation/app_globals.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/leagues/tournament_theme_decorator.h"
#include "leagues_shop/popups/popup_leagues_presentation_controller.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr auto kTutoLayer = "TutoLeague";

void OpenLeaguesScreen() { TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_LEAGUES_MAIN); }

}  // namespace

bool SvcLeagues::CheckEndOfLeague() {
  const auto& stats = SvcPlayerStats::Instance();
  // The popups need the player's level from the stats. Until those are there nothing is reset, so
  // a later call can still show the result.
  if (!stats.IsAvailable()) return false;
  // Ranks start at 1; the 0 left by a reset, or read when nothing is stored, means there is no
  // result.
  const bool ranked = HasRewardsToShow() && RewardsRank() >= 1;
  const bool absent = BE_ABSENT_TO_SHOW();
  if (!ranked && !absent) return false;

  if (ranked && CupTournamentFinished()) {
    ShowCupEnd();
    // Only the rewards are reset here. An absence stored beside a finished cup stays and is shown
    // by the next call.
    ResetRewards();
    return true;
  }

  auto& popups = SvcPopup::Instance();
  const Action close = [] { SvcPopup::Instance().CloseLeagueEndOfLeaguePopup(); };
  const int playerLevel = stats.Data().OrEmpty().level;
  const auto levelAfterAbsence = static_cast<int>(ABS_NEXTLEVEL());
  if (!ranked) {
    popups.ShowLeagueEndOfLeaguePopup(close, playerLevel, static_cast<int>(ABS_LASTLEVEL()),
                                      levelAfterAbsence);
  } else if (absent) {
    // The overloads take their numbers in different orders: here the league's level follows the
    // rewards, while in the plain result below it comes before the rank. Swapped integers would
    // still compile.
    popups.ShowLeagueEndOfLeaguePopup(close, playerLevel, RewardsRank(), RewardsPoolMaxCount(),
                                      PoolRewardsCoins(), PoolRewardsJokers(),
                                      TopScoresRewardsCoins(), TopScoresRewardsJokers(),
                                      REWARDS_LEVELLEAGUE(), levelAfterAbsence);
  } else {
    popups.ShowLeagueEndOfLeaguePopup(
        close, playerLevel, REWARDS_LEVELLEAGUE(), RewardsRank(), RewardsPoolMaxCount(),
        PoolRewardsCoins(), PoolRewardsJokers(), TopScoresRewardsCoins(), TopScoresRewardsJokers(),
        EndTypeOf(REWARDS_DIRECTION(), RewardsRank()));
  }
  if (ranked) {
    SvcPlayerInventory::Refresh();
    // Must follow the popup call, whose arguments are read from these same stored values.
    ResetRewards();
  }
  if (absent) ResetBeAbsent();
  return true;
}

void SvcLeagues::ShowCupEnd() {
  // The theme was kept with the result: the status that brought both may be long gone.
  SvcPopup::Instance().ShowTavlinCupEnd(TournamentThemeDecorator(RewardsTheme()), RewardsRank(),
                                        PoolRewardsCoins(), PoolRewardsJokers(),
                                        TopScoresRewardsCoins(), TopScoresRewardsJokers());
  SvcPlayerInventory::Refresh();
}

bool SvcLeagues::CheckCupStart() {
  if (!HasCurrentCupTournament() || !HasCupWelcomeMessageToShow()) return false;
  // Without a theme no popup opens, yet the welcome is settled and true is returned, so it does
  // not come up again at the next check.
  if (const auto& theme = Data().OrEmpty().theme) {
    const QDateTime end = Time::UtcNow().addMSecs(Data()->remainingTime);
    SvcPopup::Instance().ShowTavlinCupPresentation(TournamentThemeDecorator(theme),
                                                   end.toMSecsSinceEpoch());
  }
  ResetHasHasCupWelcomeMessageToShow();
  return true;
}

void SvcLeagues::ShowLeaguePresentation() {
  SvcPopup::Instance().ShowLeaguePresentationPopup([] {
    SvcPopup::Instance().CloseLeaguePresentationPopup();
    OpenLeaguesScreen();
  });
}

void SvcLeagues::ShowTuto() {
  using Presentation = PopupLeaguesPresentationController;
  // While the view is still there, a second call neither lays another over it nor adds a second
  // back action.
  if (tutoView_) return;
  const Action hide = Weak(this, &SvcLeagues::HideTuto);
  tutoView_ = Instantiate(Presentation::kTemplate, FindWithTag("ProfileContainer"));
  // The presentation and the back button get the same action, so both ways of leaving end in
  // HideTuto.
  GetComponent<Presentation>(tutoView_)->Configure(hide);
  SvcBackButton::Instance().AddActionToLayer(this, hide, kTutoLayer);
}

void SvcLeagues::HideTuto() {
  OpenLeaguesScreen();
  // The reference is emptied as the view is handed over for destruction, so that ShowTuto can
  // create a new one.
  Destroy(std::exchange(tutoView_, {}));
  // The layer goes with its last action.
  SvcBackButton::Instance().RemoveActionFromLayer(this, kTutoLayer);
}

}  // namespace tavlin
