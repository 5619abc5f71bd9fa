/*
 * Polls the league service on each fixed update and makes the banner match it. Nothing is touched
 * until a visible state or the kind of tournament changes; then the container is switched and
 * Banner supplies a button of the right kind, creating or replacing it as needed.
 */
#include "home/games_list/tournament_banner_slot.h"

#include "engine/scene/templates.h"
#include "home/widgets/tournament_ctler_button.h"
#include "leagues_shop/leagues/svc_leagues.h"

namespace tavlin {

TAVLIN_QML_TYPE(TournamentBannerSlot)

void TournamentBannerSlot::FixedUpdate() {
  auto& leagues = SvcLeagues::Instance();
  const bool tournament = leagues.HasCurrentTournament();
  const bool reward = leagues.WaitRewards();
  const bool cup = SvcLeagues::CurrentTournamentType() == TournamentType::CUP;
  // Catches a cup that directly follows a league: both visibility flags stay the same then, and
  // only the kind of banner differs.
  const bool fits = !button_ || cup == buttonIsCup_;
  if (tournament == isTournamentVisible_ && reward == isRewardVisible_ && fits) return;
  isTournamentVisible_ = tournament;
  isRewardVisible_ = reward;

  SetActive(container_, tournament || reward);
  // Waiting rewards come before a running tournament, so with both true the banner offers the
  // reward.
  if (reward) {
    Banner(cup).SetKind(TournamentButtonKind::REWARD);
  } else if (tournament) {
    Banner(cup).SetKind(cup ? TournamentButtonKind::CUP : TournamentButtonKind::LEAGUE);
  }
}

TournamentCtlerButton& TournamentBannerSlot::Banner(bool cup) {
  // A cup may follow a league while the screen is open, and neither banner can show the other.
  if (button_ && cup == buttonIsCup_) return *button_;
  if (button_) Destroy(button_->GetTransform());
  buttonIsCup_ = cup;
  button_ = Instantiate<TournamentCtlerButton>(
      QString(cup ? "prefabs/Home/ContainerCup" : "prefabs/Home/ContainerLeague"), container_);
  return *button_;
}

}  // namespace tavlin

#include "moc_tournament_banner_slot.cpp"
