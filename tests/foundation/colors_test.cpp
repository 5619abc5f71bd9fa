/*
 * Checks the colour lookups against the palette and the skin, and the readers of hexadecimal text.
 * A failed palette lookup does not throw but returns a fallback and reports it, so these tests
 * read the sandbox's log to tell a real colour from a fallback. Trackers and skins are replaced
 * through Wiring inside a Sandbox.
 */
#include <gmock/gmock.h>

#include "engine/core/wiring.h"
#include "foundation/colors/color_util.h"
#include "foundation/colors/gui_colors.h"
#include "protocol/dto/game_info.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using namespace GUIColors;
using dto::BetTypeDto;

TEST(Palette, HasAColourForEveryRole) {
  Sandbox sandbox;
  for (const auto role :
       {GetColorForBetNameCommonText, GetColorForBetChoiceBannerText, GetColorForBetChoiceEntryText,
        GetColorForBetChoiceEntryGain, GetColorForNewGameBetText,
        GetColorForNewGameBetIconForeground, GetColorForNewGameBetIconBackground,
        GetColorForEndGameRematchButtonBackground}) {
    // The results are dropped on purpose: a missing entry would leave a line in the log, which has
    // to be empty below.
    for (int type = 0; type < 6; ++type) role(static_cast<BetTypeDto>(type));
  }
  for (int level = 0; level < 10; ++level) {
    EXPECT_NE(GetColorForLeague(level), GetColorForLeagueOver(level));
  }
  for (const char* name : {"Text2", "Negative", "OuterBackground", "Promotion", "Maintain",
                           "Relegation", "Disabled", "TextCoin", "TextJoker"}) {
    GetColorFromName(name);
  }
  EXPECT_EQ(sandbox.LogLines(), QStringList());
  EXPECT_EQ(GetColorForEndGameRematchButtonBackground(BetTypeDto::HAPPY_HOUR_BET).name(),
            "#76c491");
}

TEST(Palette, ReportsWhatItLacksAndFallsBack) {
  struct Tracker : ILeagueColorErrorTracker {
    void TrackLeagueColorError(const QString& level) override { Log::Info("level " + level); }
  };
  Sandbox sandbox;
  Wiring::ProvideDefault<ILeagueColorErrorTracker, Tracker>();
  // Names are matched with their case, so "positive" is unknown and gives white.
  EXPECT_EQ(GetColorFromName("positive"), QColor(Qt::white));
  EXPECT_EQ(GetColorForLeague(10).name(), "#808080");
  // The types run from 0 to 5, so 6 is the first without an entry and falls back to another colour
  // of the palette; level 10 likewise follows the last known one, 9.
  EXPECT_EQ(GetColorForNewGameBetText(BetTypeDto{6}), GetColorFromName("Text3"));
  EXPECT_EQ(sandbox.LogLines(),
            QStringList({"Fail to find color with name positive in current palette", "level 10",
                         "Cannot find NewGameBetText color for betType: 6"}));
}

TEST(ColorUtil, MapsPlayerColoursToTheSkin) {
  struct KeyAsRed : ISkinColors {
    // Puts the number of the requested key into the red channel, so a returned colour tells which
    // key was asked for.
    QColor GetColor(Key key) const override { return {static_cast<int>(key), 0, 0}; }
  };
  Sandbox sandbox;
  Wiring::ProvideDefault<ISkinColors, KeyAsRed>();
  for (const auto& [name, key] :
       {std::pair{"GREY", 15}, {"PINK", 14}, {"2", 15}, {"ORANGE", 16}, {"GREEN", 17}}) {
    EXPECT_EQ(ColorUtil::GetRealColor(name).red(), key) << name;
    // The dark shade has the key four further on: GREY asks for 15 and, when dark, for 19. The
    // text "2" is read as a number and leads to the same keys as GREY.
    EXPECT_EQ(ColorUtil::GetRealDarkColor(name).red(), key + 4) << name;
  }
  for (const char* name : {"", "PURPLE", "pink", "9"}) {
    // An unknown name gives a fully transparent colour, but GREY as the player colour, so the two
    // calls do not agree on it.
    EXPECT_EQ(ColorUtil::GetRealColor(name), QColor(0, 0, 0, 0)) << name;
    EXPECT_EQ(ColorUtil::GetPlayerColor(name), EPlayerColor::GREY) << name;
  }
}

TEST(ColorUtil, ReadsHexadecimal) {
  // ParseHex takes the pair "GG" as 255, while HexToColor refuses it below.
  EXPECT_EQ(ColorUtil::ParseHex("GG8a00"), QColor(255, 0x8a, 0));
  // The alpha comes last here, unlike in Qt's own "#AARRGGBB" form.
  EXPECT_EQ(ColorUtil::HexToColor("#FF000080"), QColor(255, 0, 0, 128));
  EXPECT_EQ(ColorUtil::HexToColor("0x00FF00"), QColor(0, 255, 0));
  EXPECT_THROW(ColorUtil::ParseHex("fff"), FormatError);
  for (const char* text : {"#fff", "GG0000", "-10000"}) {
    EXPECT_THROW(ColorUtil::HexToColor(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace tavlin::test
