/*
 * Fills a zone's bar with the short name of its league, the sign of the zone and the two given
 * colours.
 */
#include "leagues_shop/ranking/list_separator_players.h"

#include "leagues_shop/widgets/league_looks.h"

namespace tavlin {

TAVLIN_QML_TYPE(Leagues_ListSeparatorPlayers)

void Leagues_ListSeparatorPlayers::Init(const QString& key, int level, dto::LeagueZoneDto zone,
                                        const QColor& background, const QColor& textColor) {
  text_->Show(key, [level] { return ShortLeagueName(level); });
  label_->SetColor(textColor);
  ShowZoneSign(arrow_, zone);
  // The arrow takes the text's colour, so both stand out equally from the background.
  SetColor(arrow_, textColor);
  SetColor(object(), background);
}

}  // namespace tavlin

#include "moc_list_separator_players.cpp"
