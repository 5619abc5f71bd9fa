/*
 * Copies a finished league result into the labels and shows the signs that belong to its type. The
 * stored copy feeds the properties, which are read again when `shown` is emitted.
 */
#include "leagues_shop/results/league_result_panel.h"

#include "foundation/colors/gui_colors.h"
#include "leagues_shop/widgets/league_looks.h"

namespace tavlin {

TAVLIN_QML_TYPE(LeagueResultPanel)

void LeagueResultPanel::Show(const LeagueResult& result) {
  using enum EndOfLeagueType;
  using Zone = dto::LeagueZoneDto;
  // Stored before `shown` is emitted, since the league numbers and both colours are derived from
  // it.
  result_ = result;
  mainTitle_->SetText(result.mainTitle);
  position_->SetText(result.position);
  iconLeagueText_->SetText(result.leagueText);
  reward_->SetText(result.reward);
  topScoresRewardAmount_->SetText(result.topScoresReward);

  // Absence is drawn like relegation: the player's picture appears instead of one of the three
  // signs.
  const bool down = result.type == RELEGATION || result.type == ABSENCE;
  SetActive(goCup_, result.type == CHAMPION);
  SetActive(goPromo_, result.type == PROMOTION);
  SetActive(goMaintain_, result.type == MAINTAIN);
  SetActive(pictureProfilePlayer_->object(), down);
  if (down) pictureProfilePlayer_->LoadFromUrl(result.pictureUrl);
  // A champion falls through to the promotion arrow, having no zone of its own here.
  ShowZoneSign(arrow_, down                      ? Zone::RELEGATION
                       : result.type == MAINTAIN ? Zone::STAY
                                                 : Zone::PROMOTION);
  emit shown();
}

QColor LeagueResultPanel::color() const { return GUIColors::GetColorForLeague(previousLeague()); }
QColor LeagueResultPanel::colorOver() const {
  return GUIColors::GetColorForLeagueOver(previousLeague());
}

}  // namespace tavlin

#include "moc_league_result_panel.cpp"
