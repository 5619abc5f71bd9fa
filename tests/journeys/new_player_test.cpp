/*
 * Walks one new player through a single run of the app: home, the tutorial game, the end screen,
 * home again, then a paid game against the computer. Each stage starts from the screen the one
 * before it left, so the steps cannot be reordered. At the end the coins held by the inventory
 * service are compared with those on the server.
 */
#include <gmock/gmock.h>

#include "game_board/tutorial/svc_tutorial.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

TEST(NewPlayer, GoesFromTheFirstLaunchThroughTheTutorialGameToTheEndScreenAndHome) {
  App app;
  ArriveHome(app);
  app.Screenshot("home_new_player");
  EXPECT_THAT(app.CutOffTexts(), testing::IsEmpty());
  app.Click("startTutorial");

  WaitForBoard(app);
  app.Advance(0.4);
  app.Screenshot("home_first_game");
  app.Click("valid");
  app.Advance(0.5);
  PlayMove(app, LegalMoves().front());
  app.Click("afterFirstWord/valid");
  PlayToEnd(app);

  app.WaitForLevel("EndOfGame");
  app.Advance(2);
  app.Screenshot("home_first_game_over");
  app.Click("continue");
  app.WaitForLevel("Home");
  app.WaitForPopup("LastTutoMessagePopupKey");
  app.Click("valid");
  app.Advance(2);
  app.Screenshot("home_after_tutorial");

  EXPECT_FALSE(SvcTutorial::GetStep());
  EXPECT_FALSE(app.Shows("newPlayerPanel"));
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), CoinsOnServer(app));

  // Read before the challenge is accepted, because the bet is taken on the way to the board: the
  // check below expects this amount less betPrice.
  const int coins = CoinsOnServer(app);
  const auto challenge = GameAgainst("Computer");
  OpenGameFromList(app, challenge->id);
  app.WaitForPopup("HasToPayToPlay");
  EXPECT_TRUE(app.Text("HasToPayToPlay").contains("The computer challenges you"));
  AnswerPopup(app, "HasToPayToPlay", "home_computers_challenge");
  WaitForBoard(app);
  EXPECT_EQ(CoinsOnServer(app), coins - challenge->betPrice);
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), CoinsOnServer(app));
}

}  // namespace
}  // namespace tavlin::test
