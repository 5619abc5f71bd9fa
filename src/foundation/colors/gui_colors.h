#pragma once

#include <QColor>
#include <QString>

#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// Reports a league level that has no colour to analytics, which lives in a higher layer.
class ILeagueColorErrorTracker {
 public:
  virtual ~ILeagueColorErrorTracker() = default;
  virtual void TrackLeagueColorError(const QString& level) = 0;
};

/// The named colours of assets/config/ColorPalette.json, chosen by role.
namespace GUIColors {

inline constexpr auto COLOR_PALETTE_NAME_TEXT_2 = "Text2";
inline constexpr auto COLOR_PALETTE_NAME_TEXT_3 = "Text3";
inline constexpr auto COLOR_PALETTE_NAME_NEGATIVE = "Negative";
inline constexpr auto COLOR_PALETTE_NAME_POSITIVE = "Positive";
inline constexpr auto COLOR_PALETTE_NAME_OUTER_BACKGROUND = "OuterBackground";
inline constexpr auto COLOR_PALETTE_NAME_PROMOTION = "Promotion";
inline constexpr auto COLOR_PALETTE_NAME_MAINTAIN = "Maintain";
inline constexpr auto COLOR_PALETTE_NAME_RELEGATION = "Relegation";
inline constexpr auto COLOR_PALETTE_NAME_DISABLE = "Disabled";
inline constexpr auto COLOR_PALETTE_NAME_BET_STANDARD = "BetStandard";
inline constexpr auto COLOR_PALETTE_NAME_BET_PRO = "ProBet";
inline constexpr auto COLOR_PALETTE_NAME_BET_CRAZY_TIME = "BetCrazyTime";
inline constexpr auto COLOR_PALETTE_NAME_BET_HAPPY_HOUR = "BetHappyHour";
inline constexpr auto COLOR_PALETTE_NAME_BET_MODE_SEVEN = "BetModeSeven";
inline constexpr auto COLOR_PALETTE_NAME_GAIN_PRO = "ProBetText";
inline constexpr auto COLOR_PALETTE_NAME_GAIN_CRAZY_TIME = "BetCrazyTime";
inline constexpr auto COLOR_PALETTE_NAME_GAIN_HAPPY_HOUR = "BetHappyHour";
inline constexpr auto COLOR_PALETTE_NAME_GAIN_MODE_SEVEN = "BetModeSeven";
inline constexpr auto COLOR_PALETTE_NAME_BET_PRO_BACKGROUND = "ProBetBackground";
inline constexpr auto COLOR_PALETTE_NAME_BET_FLASH_BACKGROUND = "FlashBetBackground";
inline constexpr auto COLOR_PALETTE_NAME_BET_CRAZY_TIME_BACKGROUND = "BetCrazyTime";
inline constexpr auto COLOR_PALETTE_NAME_BET_HAPPY_HOUR_BACKGROUND = "BetHappyHourBackground";
inline constexpr auto COLOR_PALETTE_NAME_BET_MODE_SEVEN_BACKGROUND = "BetHappyHourBackground";
/// After a league's name, it names the league's second colour.
inline constexpr auto LEAGUE_OVER = "_over";

/// A name that the palette lacks is logged and gives white.
QColor GetColorFromName(const QString& name);
QColor GetCoinColor();
QColor GetJokerColor();

/// A level outside 0 to 9 is reported and gives grey.
QColor GetColorForLeague(int level);
QColor GetColorForLeagueOver(int level);
QColor GetColorForLeagueWithSuffix(int level, const QString& suffix);

/// A type that is unknown is logged and gives the colour of the standard bet.
QColor GetColorForBetNameCommonText(dto::BetTypeDto type);
QColor GetColorForBetChoiceBannerText(dto::BetTypeDto type);
QColor GetColorForBetChoiceEntryText(dto::BetTypeDto type);
QColor GetColorForBetChoiceEntryGain(dto::BetTypeDto type);
QColor GetColorForNewGameBetText(dto::BetTypeDto type);
QColor GetColorForNewGameBetIconForeground(dto::BetTypeDto type);
QColor GetColorForNewGameBetIconBackground(dto::BetTypeDto type);
QColor GetColorForEndGameRematchButtonBackground(dto::BetTypeDto type);

}  // namespace GUIColors
}  // namespace tavlin
