/*
 * Looks up interface colours by role in the palette that the JSON asset marks as current. League
 * levels and bet types are first turned into palette names through tables indexed by their number,
 * and GetColorFromName then resolves the name. Some bet colours are fixed in the code and bypass
 * the palette. Input without a match is reported and still gives a usable colour, so callers need
 * no error handling for it.
 */
#include "foundation/colors/gui_colors.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/colors/color_util.h"
#include "foundation/config/json_object.h"
#include "protocol/dto/game_info.h"

namespace tavlin::GUIColors {
namespace {

// The position is the league level, 0 for bronze to 9 for super_star, and the texts must match the
// palette's keys.
constexpr std::array LeagueColorNames{"bronze",  "silver",   "gold", "platinium", "diamond",
                                      "emerald", "sapphire", "ruby", "star",      "super_star"};

struct CurrentPalette {
  // Must stay declared before colors, whose initializer reads it; members are initialized in the
  // order of their declaration.
  QJsonObject asset = LoadJsonAsset("config/ColorPalette.json");
  // If the current palette is missing, this is an empty object, and each lookup then ends in the
  // white fallback.
  const QJsonObject colors = asset.value("palettes")[asset.value("current").toString()].toObject();
};

/// For each bet type a name of the palette, or a fixed colour that starts with "#".
using BetColors = std::array<const char*, 6>;
constexpr auto kWhite = "#FFFFFF";
constexpr auto kBlack = "#000000";
// Shared by the text and the gain of a bet choice entry, so a change here alters both.
constexpr BetColors kEntryColors{
    COLOR_PALETTE_NAME_BET_STANDARD,    COLOR_PALETTE_NAME_GAIN_PRO,
    COLOR_PALETTE_NAME_GAIN_CRAZY_TIME, COLOR_PALETTE_NAME_GAIN_HAPPY_HOUR,
    COLOR_PALETTE_NAME_GAIN_MODE_SEVEN, kBlack};

// Picks the entry at the type's number, then either parses it as a fixed colour or looks it up in
// the palette. The order of each table passed in must therefore follow the numbers of BetTypeDto.
QColor ForBet(dto::BetTypeDto type, const char* complaint, const BetColors& colors) {
  // A negative number becomes a huge index here, so the single upper check below catches it too.
  const auto index = static_cast<size_t>(type);
  if (index >= colors.size()) Log::Error("{0} betType: {1}", complaint, type);
  const QString color = index < colors.size() ? colors.at(index) : colors.front();
  return color.startsWith('#') ? ColorUtil::HexToColor(color) : GetColorFromName(color);
}

}  // namespace

QColor GetColorFromName(const QString& name) {
  const QJsonValue color = Global<CurrentPalette>().colors[name];
  // A missing name yields an undefined value, which is not a string and so falls through to the
  // log. A string that is no valid colour makes HexToColor throw instead.
  if (color.isString()) return ColorUtil::HexToColor(color.toString());
  Log::Error("Fail to find color with name {0} in current palette", name);
  return Qt::white;
}

QColor GetCoinColor() { return GetColorFromName("TextCoin"); }
QColor GetJokerColor() { return GetColorFromName("TextJoker"); }

QColor GetColorForLeague(int level) { return GetColorForLeagueWithSuffix(level, {}); }
QColor GetColorForLeagueOver(int level) { return GetColorForLeagueWithSuffix(level, LEAGUE_OVER); }

QColor GetColorForLeagueWithSuffix(int level, const QString& suffix) {
  // The range is checked while the level is still signed, before the cast to an index. Level 2
  // with the suffix "_over" looks up "gold_over".
  if (level >= 0 && level < std::ssize(LeagueColorNames)) {
    return GetColorFromName(LeagueColorNames.at(static_cast<size_t>(level)) + suffix);
  }
  // The tracker is optional: without one the level goes unreported, but the grey is returned all
  // the same.
  if (auto* tracker = Wiring::Find<ILeagueColorErrorTracker>()) {
    tracker->TrackLeagueColorError(QString::number(level));
  }
  return QColor::fromRgbF(0.5F, 0.5F, 0.5F);
}

QColor GetColorForBetNameCommonText(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find BetNameCommonText color for",
                {COLOR_PALETTE_NAME_BET_STANDARD, COLOR_PALETTE_NAME_BET_PRO,
                 COLOR_PALETTE_NAME_BET_CRAZY_TIME, COLOR_PALETTE_NAME_BET_HAPPY_HOUR,
                 COLOR_PALETTE_NAME_BET_MODE_SEVEN, COLOR_PALETTE_NAME_BET_FLASH_BACKGROUND});
}

QColor GetColorForBetChoiceBannerText(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find BetChoiceBannerText color for",
                {COLOR_PALETTE_NAME_TEXT_3, COLOR_PALETTE_NAME_TEXT_3, kWhite,
                 COLOR_PALETTE_NAME_BET_HAPPY_HOUR, kWhite, COLOR_PALETTE_NAME_TEXT_3});
}

QColor GetColorForBetChoiceEntryText(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find BetChoiceEntryText color for", kEntryColors);
}

QColor GetColorForBetChoiceEntryGain(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find BetChoiceEntryGain color for", kEntryColors);
}

// Types 2 and 4 are fixed white and type 5 fixed black, so a change of palette does not affect
// them.
QColor GetColorForNewGameBetText(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find NewGameBetText color for",
                {COLOR_PALETTE_NAME_TEXT_3, COLOR_PALETTE_NAME_BET_PRO, kWhite,
                 COLOR_PALETTE_NAME_BET_HAPPY_HOUR, kWhite, kBlack});
}

QColor GetColorForNewGameBetIconForeground(dto::BetTypeDto type) {
  return ForBet(
      type, "Cannot find NewGameBetIconForeground color for",
      {COLOR_PALETTE_NAME_TEXT_3, COLOR_PALETTE_NAME_BET_PRO_BACKGROUND,
       COLOR_PALETTE_NAME_BET_CRAZY_TIME_BACKGROUND, COLOR_PALETTE_NAME_BET_HAPPY_HOUR_BACKGROUND,
       COLOR_PALETTE_NAME_BET_MODE_SEVEN, COLOR_PALETTE_NAME_BET_FLASH_BACKGROUND});
}

QColor GetColorForNewGameBetIconBackground(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find NewGameBetIconBackground color for",
                {COLOR_PALETTE_NAME_BET_STANDARD, COLOR_PALETTE_NAME_BET_PRO, kWhite,
                 COLOR_PALETTE_NAME_BET_HAPPY_HOUR, kWhite, kBlack});
}

// Types 0, 1 and 5 share the positive colour. Type 3 has a fixed green, 118, 196, 145 in decimal,
// whatever the palette.
QColor GetColorForEndGameRematchButtonBackground(dto::BetTypeDto type) {
  return ForBet(type, "Cannot find EndGameRematchButtonBackground color",
                {COLOR_PALETTE_NAME_POSITIVE, COLOR_PALETTE_NAME_POSITIVE,
                 COLOR_PALETTE_NAME_BET_CRAZY_TIME_BACKGROUND, "#76C491",
                 COLOR_PALETTE_NAME_BET_MODE_SEVEN_BACKGROUND, COLOR_PALETTE_NAME_POSITIVE});
}

}  // namespace tavlin::GUIColors
