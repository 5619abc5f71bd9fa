/*
 * Shows the league's banner in one of two states, running or waiting for rewards, as kind_ tells.
 * SetKind stores the state, applies the league's colour and picture, switches the labels that
 * belong to the state and then fills them. New data runs the whole of SetKind again with the same
 * kind.
 */
#include "home/widgets/ctrler_button_league.h"

#include "accounts/badges/badge_images.h"
#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerButtonLeague)

void CtrlerButtonLeague::SetKind(TournamentButtonKind kind) {
  // Since CUP is never stored, the handler in Awake can pass kind_ back in without being turned
  // away here.
  if (kind == TournamentButtonKind::CUP) return;
  kind_ = kind;
  auto& leagues = SvcLeagues::Instance();
  // While rewards are awaited the banner stands for the league just played, so it takes the old
  // level. Localize makes the same choice for the title, and the two must agree.
  const int level = IsRunning() ? leagues.Level() : leagues.OldLevel();
  SetColor(title_->object(), GUIColors::GetColorForLeague(level));
  tavlin::GetComponent<ApplyLeagueLevelImage>(logo_)->Init(level);

  button_->SetInteractable(IsRunning());
  tavlin::SetActive(rank_->object(), IsRunning());
  // Just one of the two countdowns is visible, and LocalizeCounter writes only to that one.
  tavlin::SetActive(leagueCountdown_->object(), IsRunning());
  tavlin::SetActive(rewardsCountdown_->object(), !IsRunning());
  Localize();
  LocalizeCounter();
}

void CtrlerButtonLeague::Awake() {
  // New data may bring another league, with its own colour and picture.
  SvcLeagues::Instance().OnPlayerDataUpdated.Add(this, [this] { SetKind(kind_); });
}

void CtrlerButtonLeague::Localize() {
  auto& leagues = SvcLeagues::Instance();
  title_->Show(IsRunning() ? leagues.LevelLabelKey() : leagues.OldLevelLabelKey());
  // Without data, or while waiting, the rank keeps its old text; in the second case SetKind has
  // hidden it.
  if (const auto status = leagues.Data(); status && IsRunning()) {
    rank_->Localize(RankHelper::TruncateRank(status->poolRank),
                    [zone = status->leagueZone] { return LocalizeLeagueZone(zone); });
  }
}

QString CtrlerButtonLeague::LocalizeLeagueZone(dto::LeagueZoneDto zone) {
  const auto key = LabelKeyConstants::LeagueZoneKey(zone);
  // A zone without a label key gives an empty text.
  return key ? LocaleUtils::Get(*key) : QString();
}

void CtrlerButtonLeague::LocalizeCounter() {
  auto& leagues = SvcLeagues::Instance();
  if (IsRunning()) {
    leagueCountdown_->Localize(leagues.EndDateTournamentStr());
  } else {
    rewardsCountdown_->Localize(leagues.WaitRewardTimeStr());
  }
}

void CtrlerButtonLeague::OnLeaguesPressed() {
  auto& leagues = SvcLeagues::Instance();
  // While rewards are awaited a press does nothing and is not counted. Otherwise the event is sent
  // whether the presentation or the leagues screen opens.
  if (leagues.WaitRewards()) return;
  if (SvcLeagues::IS_TUTORIAL_NEEDED()) {
    leagues.ShowLeaguePresentation();
  } else {
    TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_LEAGUES_MAIN);
  }
  TavlinEvents::GamesLeagues();
}

}  // namespace tavlin

#include "moc_ctrler_button_league.cpp"
