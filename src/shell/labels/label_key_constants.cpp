/*
 * Builds the keys that depend on a zone, level or medal type, and the finished text for an amount
 * of coins and jokers.
 */
#include "shell/labels/label_key_constants.h"

#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "protocol/dto/leagues.h"

namespace tavlin::LabelKeyConstants {

std::optional<QString> LeagueZoneKey(dto::LeagueZoneDto leagueZone) {
  switch (leagueZone) {
    case dto::LeagueZoneDto::RELEGATION:
      return LEAGUE_ZONE_RELEGATION;
    case dto::LeagueZoneDto::STAY:
      return LEAGUE_ZONE_STAY;
    case dto::LeagueZoneDto::PROMOTION:
      return LEAGUE_ZONE_PROMOTION;
    // Other zones have no text of their own, and the caller gets no key.
    default:
      return std::nullopt;
  }
}

QString GetLeagueLabelKeyByLevel(int level, bool shortVersion) {
  // A level of -2 counts as 0, so the short version gives "Txt.League.Level.Short.0".
  return (shortVersion ? CUP_LEVEL_SHORT_LABEL : CUP_LEVEL_LABEL) +
         QString::number(std::max(level, 0));
}

QString GetMedalLabelByType(int type) { return MEDAL_TYPE_LABEL + QString::number(type); }

// With 0 coins and some jokers only the jokers remain, without a plus; with neither above 0 the
// text is empty.
QString GetCoinsJokersText(qint64 coins, qint64 jokers) {
  QStringList amounts;
  if (coins > 0) amounts << LocaleUtils::Shown(coins) + SPECIAL_CHAR_COINS;
  if (jokers > 0) amounts << LocaleUtils::Shown(jokers) + SPECIAL_CHAR_JOKERS;
  // A sum may wrap before its "+", never after it.
  return amounts.join(" +\u00a0");
}

}  // namespace tavlin::LabelKeyConstants
