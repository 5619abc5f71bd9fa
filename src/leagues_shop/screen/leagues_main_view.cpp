/*
 * Runs the leagues screen from loading to display. `OnStart` shows a spinner and requests the
 * ranking of the current league; the answer reaches `OnLeagueDataObtained`, which sets up the
 * tournament's look, the timer, the own ranks, the rewards and the two lists. Both outcomes of the
 * request end in `EndLoading`, which hides the spinner and reports whether the screen is usable.
 * The remaining methods answer the screen's buttons, scrolling and help.
 */
#include "leagues_shop/screen/leagues_main_view.h"

#include "accounts/local_player.h"
#include "engine/scene/templates.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/svc_league_history.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/screen/reward_entries.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

// Showing and hiding must use the same key, or the spinner would stay.
constexpr auto kSpinnerKey = "Leagues_MainView";
constexpr auto kNotReadyKey = "Txt.League.Main.NotReady";

/// The spinner goes even when the screen has gone first.
void EndLoading(TavlinViewManager* screen, bool success) {
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/false, /*immediate=*/true);
  if (screen) screen->SetInitialized(success);
}

}  // namespace

TAVLIN_QML_TYPE(Leagues_MainView)

void Leagues_MainView::OnStart() {
  const auto& status = SvcLeagues::Instance().Data();
  // Leaves before the spinner is shown, so there is nothing to hide on this path.
  if (!status) return SetInitialized(false);
  SetActive(topScoresAlert_, SvcLeagues::RankedInTopScoresAlertVisible());
  topScoresRankingHelpEnabled_ = UserPreferenceUtils::GetTopScoresRankingHelpViewCount() <
                                 TOP_SCORES_RANKING_HELP_POPUP_VIEW_COUNT;
  // Shown before the request, because a ranking that is already known may arrive during the call
  // and hide the spinner right away.
  SvcSpinner::Instance().showSpinner(kSpinnerKey);
  LoadLeague(status->currentLeagueId);
}

void Leagues_MainView::LoadLeague(qint64 leagueId) {
  // The answer may come after the screen is gone. The callbacks then see null, skip the display
  // and still reach `EndLoading`.
  const WeakRef screen(this);
  SvcLeagueHistory::Instance().GetLeagueRankingInfoNowOrLater(
      leagueId,
      [screen](const auto& ranking) {
        EndLoading(screen, screen && screen->OnLeagueDataObtained(*ranking));
      },
      [screen](const auto&) { EndLoading(screen, false); });
}

bool Leagues_MainView::OnLeagueDataObtained(const dto::LeagueClientRankingDto& ranking) {
  // Without its rules nothing of the tournament can be shown, but the player who asked hears why.
  if (!ranking.rules) {
    SvcPopup::Instance().ShowInformationCanvasPopup(LocaleUtils::Get(kNotReadyKey));
    return false;
  }
  auto& leagues = SvcLeagues::Instance();
  tournament_ = TournamentDecorator(leagues.Data().OrEmpty());
  timer_->SetLeagueTimer(ranking.rules->endDate);
  // The dates are in milliseconds, so a difference of 604800000 is a tournament of seven days.
  // `OnClickRules` passes this length on to the rules popup.
  length_ = std::chrono::milliseconds(ranking.rules->endDate - ranking.rules->startDate);
  // Must precede the timer's colour and the rewards, which both use `topInk`.
  look_->Apply(ranking, tournament_);
  timer_->SetColor(look_->topInk());
  ShowOwnRanks(ranking);
  // Known rewards arrive at once, and their rows need the look's ink.
  leagues.GetLeagueRewardsNowOrLater(ranking.leagueId, Weak(this, &Leagues_MainView::InitRewards));

  // A ranking stays empty until the first games of the tournament are counted.
  const QString ownPublicId = LocalPlayerOrEmpty()->PublicId;
  const bool poolReady = !ranking.poolRanking.empty();
  const bool topScoresReady = !ranking.topScoresRanking.empty();
  // `FillPool` dereferences the rules, which the check at the top guarantees. An empty ranking is
  // not filled; its "not ready" notice is shown instead.
  if (poolReady) poolRanking_->FillPool(ranking, tournament_, ownPublicId);
  if (topScoresReady) topScoresRanking_->FillTopScores(ranking, tournament_, ownPublicId);
  SetActive(poolNotReady_, !poolReady);
  SetActive(topScoresNotReady_, !topScoresReady);
  return true;
}

void Leagues_MainView::ShowOwnRanks(const dto::LeagueClientRankingDto& ranking) {
  // The label keeps its text if the player has no row in the pool.
  if (const auto row = OwnPoolRow(ranking)) poolRank_->SetText(RankHelper::TruncateRank(row->rank));
  if (const auto& row = ranking.topScoresRank)
    topScoresRank_->SetText(RankHelper::TruncateRank(row->rank));

  const auto zone = ComputeTournamentZone(ranking);
  // The sign needs a known zone and stays hidden in a cup, even where a zone can be computed.
  SetActive(poolRankSign_, zone && ranking.tournamentType != dto::TournamentTypeDto::CUP);
  if (zone) ShowZoneSign(poolRankSign_, *zone);
}

void Leagues_MainView::InitRewards(const std::shared_ptr<dto::LeagueClientRewardsDto>& rewards) {
  const QColor ink = look_->topInk();
  // Adds one row per bracket of ranks, such as 1 to 3, with the coins and jokers it earns.
  for (const auto& bracket : rewards->poolRewards.NonNull()) {
    Instantiate<Leagues_MainView_Reward_Entry>(rewardTemplate_, poolRewards_)
        ->Init(bracket->startRanking, bracket->endRanking, bracket->nbCoins, bracket->nbJoker, ink);
  }
  // A missing top scores reward is replaced by an empty one, so the texts are still set.
  const auto& bonus = rewards->topScoresReward.OrEmpty();
  for (Label* text : topScoresRewardTexts_)
    text->SetText(LabelKeyConstants::GetCoinsJokersText(bonus.nbCoins, bonus.nbJoker));
}

void Leagues_MainView::OnBackPressed() {
  Log::Guarded([] { Application()->GoBack(); });
}

void Leagues_MainView::OnClickRules() {
  tournament_.IsCup() ? SvcPopup::Instance().ShowCupRules(length_)
                      : SvcPopup::Instance().ShowLeaguesRules(length_);
}

void Leagues_MainView::OnVoidScroll(double value) {
  constexpr double kLeastLight = 0.3;
  // The overlay is black and its opacity is 1 minus the clamped value: 1 or more gives 0, 0.6
  // gives 0.4, and anything under 0.3 stops at 0.7, so the screen never goes fully dark.
  SetColor(frontOverlay_,
           QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - std::clamp(value, kLeastLight, 1.0))));
}

void Leagues_MainView::ResetScrollers() {
  poolRanking_->ResetScroller();
  topScoresRanking_->ResetScroller();
}

void Leagues_MainView::DisableRankedInTopScoresAlert() {
  // Changes the setting that `OnStart` reads, as well as the sign now on screen.
  SvcLeagues::RankedInTopScoresAlertVisible.Set(false);
  SetActive(topScoresAlert_, false);
}

void Leagues_MainView::OnTopScoresRankingVisible(bool visible) {
  // Visibility alone is not enough: the flag from `OnStart` limits how many times the help is
  // offered.
  SetActive(topScoresHelp_, visible && topScoresRankingHelpEnabled_);
}

void Leagues_MainView::OnTopScoresRankingHelpClosed() {
  // Keeps the help away for the rest of this screen's life, even if the stored count is still
  // under the limit. A view is counted on closing, not on opening.
  topScoresRankingHelpEnabled_ = false;
  SetActive(topScoresHelp_, false);
  UserPreferenceUtils::IncrementTopScoresRankingHelpViewCount();
}

}  // namespace tavlin

#include "moc_leagues_main_view.cpp"
