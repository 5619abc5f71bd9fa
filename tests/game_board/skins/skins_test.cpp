/*
 * Switches the shared skin from bet to bet on a drawn board and checks its colours and one
 * screenshot pixel per bet, then builds a skin from an empty script to see which keys still give a
 * colour.
 */
#include <gtest/gtest.h>

#include "foundation/colors/color_util.h"
#include "game_board/skins/gameboard_skin_controller.h"
#include "support/play_table.h"

namespace tavlin::test {
namespace {

using Skins = GameboardSkinController;
using enum TavlinColorKey;

TEST(Skins, EveryBetHasItsOwnAndAnUnknownOneGetsTheStandard) {
  PlayTable table;
  table.game().info->player1->color = "GREEN";
  table.game().info->player2->color = "ORANGE";
  table.Draw({"", "", "....B", "....R", "..plAnt", "....I", "....D"}, "INESOKA");
  table.Press(table.Slot(0));
  table.MoveTo(table.Cell(6, 6), 12);

  QSet<QRgb> pages;
  // The set keeps equal colours once, so two bets from 0 to 5 with the same corner pixel would
  // leave fewer than 6 entries.
  for (quint8 bet = 0; bet < 6; ++bet) {
    Skins::ChangeSkin(dto::BetTypeDto{bet});
    EXPECT_NE(Skins::GetColor(GAMEBOARD_CELL_DARK_OVER), Skins::GetColor(GAMEBOARD_CELL_DARK));
    pages << table.Screenshot(Format("tiles_skin_{0}", int{bet})).pixel(5, 5);
  }
  EXPECT_EQ(pages.size(), 6);

  Skins::ChangeSkin(dto::BetTypeDto{77});
  EXPECT_EQ(Skins::GetColor(BACK), Qt::white);
  EXPECT_EQ(ColorUtil::GetRealColor(EPlayerColor::PINK), Skins::GetColor(JELLY_PINK));
}

TEST(Skins, AnEmptyOneIsTheStandardWithoutHighlights) {
  Sandbox sandbox;
  const GameBoardSkin skin({});
  EXPECT_TRUE(sandbox.Logged("GameBoardSkin: script was loaded and it's empty"));
  EXPECT_EQ(skin.GetColor(JELLY_BLUE), QColor("#389AC8"));
  EXPECT_NEAR(skin.GetColor(GAMEBOARD_DARK_OVER).greenF(), 0.82478434, 1e-4);
  EXPECT_NEAR(skin.GetColor(GAMEBOARD_LIGHT_OVER).blueF(), 0.88, 1e-4);
  EXPECT_EQ(skin.GetTypeValue(BACK_OVER), GameBoardSkin::ValueTypeTavlinColorEnum::spriteValue);
  // A skin without a script answers for the keys above, but a key it has no colour for throws
  // instead of giving a default.
  EXPECT_THROW(skin.GetColor(GAMEBOARD_CELL_DARK_OVER), Error);
}

}  // namespace
}  // namespace tavlin::test
