/*
 * Turns league data into what widgets show: a zone into an arrow and a palette colour, a level
 * into its short localized name. `ShowZoneSign` takes its colour from `ZoneColor`, so the two
 * agree.
 */
#include "leagues_shop/widgets/league_looks.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/picture.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/localization.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

using dto::LeagueZoneDto;

void Tint(QQuickItem* graphic, const std::optional<QColor>& color) {
  // Without a colour the graphic keeps the one it has.
  if (color) SetColor(graphic, *color);
}

void ShowZoneSign(Picture* sign, LeagueZoneDto zone) {
  // Any zone other than promotion and stay gets sprite 2, just as `ZoneColor` gives it the
  // relegation colour.
  const int sprite = zone == LeagueZoneDto::PROMOTION ? 0 : zone == LeagueZoneDto::STAY ? 1 : 2;
  sign->SetSource("textures/league/SignPosition/SignPosition_" + QString::number(sprite));
  SetColor(sign, ZoneColor(zone));
}

QColor ZoneColor(LeagueZoneDto zone) {
  using namespace GUIColors;
  if (zone == LeagueZoneDto::PROMOTION) return GetColorFromName(COLOR_PALETTE_NAME_PROMOTION);
  return GetColorFromName(zone == LeagueZoneDto::STAY ? COLOR_PALETTE_NAME_MAINTAIN
                                                      : COLOR_PALETTE_NAME_RELEGATION);
}

QString ShortLeagueName(int level) {
  return Localization::Localize(
      LabelKeyConstants::GetLeagueLabelKeyByLevel(level, /*shortVersion=*/true));
}

}  // namespace tavlin
