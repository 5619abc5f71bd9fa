/*
 * Shows the time text that `SvcLeagues` supplies. `SetRunning` switches the text and image
 * together and sets the flag that `Update` checks, so the text is fetched only while the timer is
 * shown.
 */
#include "leagues_shop/widgets/league_main_timer_controller.h"

#include "leagues_shop/leagues/svc_leagues.h"

namespace tavlin {

TAVLIN_QML_TYPE(LeagueMainTimerController)

void LeagueMainTimerController::SetColor(const QColor& color) {
  timerText_->SetColor(color);
  tavlin::SetColor(timerImage_, color);
}

void LeagueMainTimerController::Update() {
  if (running_) timerText_->SetText(SvcLeagues::Instance().EndDateTournamentStr());
}

void LeagueMainTimerController::SetRunning(bool running) {
  running_ = running;
  SetActive(timerText_, running);
  SetActive(timerImage_, running);
}

}  // namespace tavlin

#include "moc_league_main_timer_controller.cpp"
