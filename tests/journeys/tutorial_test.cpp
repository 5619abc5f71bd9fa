#include <gtest/gtest.h>

#include "foundation/colors/color_util.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using enum SvcTutorial::TutorialStep;

constexpr auto kRules = "PopupGameboardExplanationsKey";

void StartTutorial(App& app) {
  app.SignInAsGuest();
  app.Click("startTutorial");
  app.WaitForPopup(kRules);
  WaitForBoard(app);
  app.Advance(0.4);
}

TEST(TutorialJourney, LeadsFromTheRulesThroughAFirstWordToTheHomeScreen) {
  App app;
  StartTutorial(app);
  app.Screenshot("tutorial_rules");
  EXPECT_EQ(app.CutOffTexts(), QStringList());
  EXPECT_EQ(SvcTutorial::GetStep(), Started);

  app.Click("valid");
  app.WaitFor("initialPlay");
  app.Advance(0.4);
  app.Screenshot("tutorial_first_move");
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);
  app.Back();
  app.Settle();
  EXPECT_FALSE(app.Shows("back"));
  ASSERT_EQ(app.Level(), "Gameboard");

  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  // The opponent waits for the player to read on.
  app.Advance(8);
  app.Screenshot("tutorial_after_first_word");
  EXPECT_EQ(SvcTutorial::GetStep(), FirstWordPlaced);
  EXPECT_FALSE(IsYourTurn(*CurrentGame()));

  app.Click("afterFirstWord/valid");
  app.WaitUntilGone("afterFirstWord");
  PlayBestMove(app);
  EXPECT_EQ(SvcTutorial::GetStep(), BackButtonShown);
  EXPECT_FALSE(app.Shows("afterFirstWord"));

  WaitForTurn(app);
  app.Click("back");
  app.WaitForPopup("LastTutoMessagePopupKey");
  app.Advance(0.8);
  app.Screenshot("tutorial_end");
  app.Click("valid");
  EXPECT_FALSE(SvcTutorial::GetStep() || SvcTutorial::Instance().GetPendingTutorialGame());
}

// The tutorial's joker is a gift: the player keeps every joker they had.
TEST(TutorialJourney, ItsFreeJokerLeavesThePlayersJokersAsTheyWere) {
  App app;
  StartTutorial(app);
  app.Click("valid");
  app.Advance(0.5);
  const int jokers = SvcPlayerInventory::Instance().JokerCount();
  ASSERT_GT(jokers, 0);

  LayWord(app, Gibberish());
  app.Click("playWord");
  app.WaitForPopup("PopupFirstWrongWordController");
  app.Click("useJoker");
  WaitForTurn(app);
  EXPECT_EQ(app.http().Count("/play/joker"), 1);
  EXPECT_EQ(SvcPlayerInventory::Instance().JokerCount(), jokers);
}

// With a game on the server before it, the tutorial's seats are neither pink nor blue.
TEST(TutorialJourney, ItsPraiseForTheFirstWordDrawsBothWordsInTheSeatColours) {
  App app;
  ArriveHome(app);
  RemotePlayer(app, "Rita").Invite();
  app.Click("startTutorial");
  app.WaitForPopup(kRules);
  WaitForBoard(app);
  app.Click("valid");
  app.Advance(0.5);
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  app.Advance(3);
  app.Screenshot("tutorial_after_first_word_other_seats");

  const GameData& game = *CurrentGame();
  ASSERT_NE(Me(game).color, "PINK");
  const auto color = [&](const QString& tile) {
    return app.Find("afterFirstWord/" + tile)->property("color").value<QColor>().name();
  };
  EXPECT_EQ(color("sketchTile_P"), ColorUtil::GetRealColor(Me(game).color).name());
  EXPECT_EQ(color("sketchTile_l"), ColorUtil::GetRealColor(Opponent(game).color).name());
}

TEST(TutorialJourney, ASkipIsNoFirstWordAndThePraiseWaitsForOne) {
  App app;
  StartTutorial(app);
  app.Click("valid");
  app.Advance(0.5);

  SkipTurn(app);
  app.Advance(3);
  EXPECT_FALSE(app.Shows("afterFirstWord"));
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);

  // Nor does the computer's answer to it lead past the praise.
  WaitForTurn(app);
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);
  EXPECT_FALSE(app.Shows("back"));
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  EXPECT_EQ(SvcTutorial::GetStep(), FirstWordPlaced);
}

TEST(TutorialJourney, RulesThatWereDismissedComeBackWithTheGameAtTheNextLaunch) {
  App app;
  StartTutorial(app);
  app.Back();
  app.Advance(0.4);
  EXPECT_EQ(app.PopupKey(), "");

  app.Relaunch();
  app.WaitForPopup(kRules);
  EXPECT_EQ(CurrentGame()->info->id, SvcTutorial::Instance().GetPendingTutorialGame());
}

}  // namespace
}  // namespace tavlin::test
