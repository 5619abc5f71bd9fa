/*
 * Adds to the theme whether the tournament is a cup, and settles some of the optional colours with
 * white or with a fallback from the caller.
 */
#pragma once

#include "leagues_shop/leagues/tournament_theme_decorator.h"

namespace tavlin {

/// The running tournament's theme with the defaults of the leagues screen.
class TournamentDecorator : public TournamentThemeDecorator {
  using Theme = TournamentThemeDecorator;

 public:
  // Without a status there is no theme, so the name is null and the main colour white.
  TournamentDecorator() = default;
  explicit TournamentDecorator(const dto::LeagueClientPlayerStatusDto& status)
      : Theme(status.theme), isCup_(status.tournamentType == dto::TournamentTypeDto::CUP) {}

  bool IsCup() const { return isCup_; }
  QString GetName() const { return GetCityName(); }

  QColor GetBgMainColor() const { return Theme::GetBgMainColor().value_or(Qt::white); }
  QColor GetGroupActiveTextColor() const {
    return Theme::GetGroupActiveTextColor().value_or(Qt::white);
  }

  using Theme::GetBgListColor;
  using Theme::GetBgTopListColor;
  // This overload would hide the inherited one without the using declarations above, and the call
  // inside it would not compile.
  QColor GetBgListColor(const QColor& fallback) const {
    return GetBgListColor().value_or(fallback);
  }
  QColor GetBgTopListColor(const QColor& fallback) const {
    return GetBgTopListColor().value_or(fallback);
  }

 private:
  bool isCup_ = false;
};

}  // namespace tavlin
