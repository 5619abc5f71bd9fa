/*
 * Paints the cup's banner from the theme of the current tournament, or of the finished one while
 * its final result is awaited. SetKind sets colours, pictures and visibility and then calls
 * Localize and LocalizeCounter, which depend on the kind_ it has just stored. Later data renews
 * only the texts that Localize writes. The countdown is renewed by calls to LocalizeCounter.
 */
#include "home/widgets/ctrler_button_cup.h"

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/leagues/tournament_theme_decorator.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

// Read afresh at each call, so the city name follows the data at the time Localize runs.
TournamentThemeDecorator Theme() {
  auto& leagues = SvcLeagues::Instance();
  const auto& status = leagues.Data().OrEmpty();
  return TournamentThemeDecorator(leagues.IsTournamentFinishedAndWaitingForFinalResult()
                                      ? status.finishedDto.OrEmpty().theme
                                      : status.theme);
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerButtonCup)

void CtrlerButtonCup::Awake() {
  SvcLeagues::Instance().OnPlayerDataUpdated.Add(this, &CtrlerButtonCup::Localize);
}

void CtrlerButtonCup::SetKind(TournamentButtonKind kind) {
  // Leaves the banner untouched, so kind_ never becomes LEAGUE, and whatever is not CUP means
  // waiting for rewards.
  if (kind == TournamentButtonKind::LEAGUE) return;
  kind_ = kind;
  const TournamentThemeDecorator theme = Theme();
  backgroundPicture_->LoadFromUrl(theme.GetTopBgImageUrl());
  logo_->LoadFromUrl(theme.GetBadgeImageUrl());
  // A theme without a main colour gets a white face. If its text colour is white too, the inked
  // graphics would vanish, so the loop below gives them plainInk_.
  const QColor face = theme.GetBgMainColor().value_or(Qt::white);
  const QColor ink = theme.GetHomeBannerTextColor();
  SetColor(background_, face);
  for (SceneObject* graphic : std::as_const(inked_))
    SetColor(graphic, ink == face ? plainInk_ : ink);

  button_->SetInteractable(IsRunning());
  tavlin::SetActive(rank_->object(), IsRunning());
  Localize();
  LocalizeCounter();
}

void CtrlerButtonCup::Localize() {
  if (!IsRunning()) return;
  ShowLocalized(title_, [] { return LocaleUtils::Get("Txt.Cup.Name.Prefix").toUpper(); });
  name_->SetText(Theme().GetCityName());
  // Before any data has arrived the rank label keeps its text.
  if (const auto status = SvcLeagues::Instance().Data())
    rank_->Localize(RankHelper::TruncateRank(status->poolRank));
}

void CtrlerButtonCup::LocalizeCounter() {
  auto& leagues = SvcLeagues::Instance();
  if (IsRunning()) {
    countdown_->Show(LabelKeyConstants::TAVLIN_CUP_BANNER_TIMER, leagues.EndDateTournamentStr());
  } else {
    countdown_->Show(LabelKeyConstants::TAVLIN_CUP_BANNER_TIMER_WAIT_REWARDS,
                     leagues.WaitRewardTimeStr());
  }
}

void CtrlerButtonCup::OnCupPressed() {
  // Asks the service and not kind_, which changes only in SetKind and may lag behind the data.
  if (SvcLeagues::Instance().WaitRewards()) return;
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_LEAGUES_MAIN);
  TavlinEvents::GamesLeagues();
}

}  // namespace tavlin

#include "moc_ctrler_button_cup.cpp"
