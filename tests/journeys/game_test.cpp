// Whole games, and the things that a move can set off.

#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "game_board/game_data/current_game.h"
#include "support/game_steps.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Plays the first move with that quality that comes up, by either seat, and films its animation.
/// Until then it plays moves of few points, so that the game lasts.
server::Move PlayFirstMoveThat(App& app, const QString& film,
                               const std::function<bool(const server::Move&)>& wanted) {
  // WaitForTurn runs before the first check and again after every pass, so LegalMoves() is read
  // when a seat can move. The continue below also goes through it.
  for (WaitForTurn(app); !IsFinished(*CurrentGame()); WaitForTurn(app)) {
    const std::vector<server::Move> moves = LegalMoves();
    const auto move = std::ranges::find_if(moves, wanted);
    if (move == moves.end()) {
      // Moves are ranked by the number of tiles they lay, and a vortex move counts as 0. One that
      // lays five tiles therefore loses to a plain move of two, and the board is not cleared while
      // the search goes on.
      const auto longest = std::ranges::max_element(
          moves, {}, [](const server::Move& m) { return m.vortex ? 0 : m.tiles.size(); });
      PlayMove(app, *longest);
      continue;
    }
    // SendMove is used here instead of PlayMove so that the pictures can be taken while the move
    // is still being animated. They fall 0.55, 1.10, 1.65 and 2.20 after it returns, numbered 0 to
    // 3.
    SendMove(app, *move);
    for (int frame = 0; frame < 4; ++frame) {
      app.Advance(0.55);
      app.Screenshot(Format("{0}_{1}", film, frame));
    }
    // Callers compare the shown position with the server's straight after this returns, so the
    // board has to be done first.
    WaitForBoard(app);
    return *move;
  }
  // A game that ends without the wanted move fails the test, where a plain return would let it go
  // on with nothing to check.
  throw Error("The game ended without such a move");
}

TEST(GameJourney, AGameAgainstTheComputerIsPlayedToItsEnd) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app);
  app.Advance(0.3);
  app.Screenshot("game_start");
  // The line of status has air between the rack and the buttons; y points up.
  const QRectF rack = WorldRect(app.Find("rack"));
  const QRectF status = WorldRect(app.Find("status"));
  const QRectF buttons = WorldRect(app.Find("skip"));
  // QRectF takes top() as the smaller y, so with y pointing up it is the lower edge on screen. If
  // the status spans y 100 to 140, its bottom() is 140 and the top() of the rack above it must be
  // at least 152.
  EXPECT_GE(rack.top() - status.bottom(), 12);
  EXPECT_GE(status.top() - buttons.bottom(), 12);

  PlayBestMove(app);
  // This is checked before the next WaitForTurn, because the text and the hidden skip button
  // belong to the computer's turn.
  EXPECT_THAT(app.Text("status").toStdString(), HasSubstr("computer is thinking"));
  EXPECT_FALSE(app.Shows("skip"));
  app.Screenshot("game_waiting");

  WaitForTurn(app);
  // LayWord puts the tiles on the board without submitting them, so takeBack has something to
  // return. The move is a legal one, as the screen with a valid word laid is the one searched for
  // cut-off texts.
  LayWord(app, LegalMoves().at(0).tiles);
  app.Screenshot("game_word_laid");
  EXPECT_THAT(app.CutOffTexts(), IsEmpty());
  app.Click("takeBack");
  app.Advance(0.5);
  app.Click("shuffle");
  app.Advance(0.5);

  PlayToEnd(app);
  app.WaitForLevel("EndOfGame");
}

// One app plays both seats here, so the wanted move may come up for either of them. The takeover
// and the star are looked for first, and after each of the three moves the shown board, scores and
// rack must agree with the server's.
TEST(GameJourney, PassAndPlayShowsTakeoversStarsAndTheVortexForBothSeats) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app, GameType::PASS_AND_PLAY);
  const auto shows_the_servers_state = [&] {
    ExpectBoardAndScores(app, ServerPosition());
    EXPECT_EQ(ShownPosition().rack, ServerPosition().rack);
  };

  const server::Move takeover = PlayFirstMoveThat(
      app, "game_takeover", [](const server::Move& m) { return !m.taken.empty() && !m.vortex; });
  // The taken cell is read after the move, so its tile must still lie there. That is why the
  // search above refuses a takeover that also sets off the vortex, which empties the board.
  EXPECT_EQ(ShownPosition().board.OwnerAt(takeover.taken[0].x, takeover.taken[0].y), 1);
  shows_the_servers_state();

  PlayFirstMoveThat(app, "game_star",
                    [](const server::Move& m) { return !m.stars.empty() && !m.vortex; });
  shows_the_servers_state();

  PlayFirstMoveThat(app, "game_vortex", [](const server::Move& m) { return m.vortex.has_value(); });
  // A default-constructed Board is the empty one, so this says that the vortex left no tile
  // behind.
  EXPECT_EQ(ShownPosition().board, server::Board());
  shows_the_servers_state();
  app.Advance(0.4);
  EXPECT_TRUE(app.Shows("afterVortex"));
  app.Screenshot("game_after_vortex");

  PlayToEnd(app);
  app.WaitForLevel("EndOfGame");
}

// Follows consecutive skips: the first changes nothing, the second brings a new rack, the third
// clears the board. A word is played first so that the board has tiles to lose.
TEST(GameJourney, SkipsResetTheRackThenTheBoardAndRunOut) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app, GameType::PASS_AND_PLAY);
  PlayBestMove(app);
  const std::string rack = ShownPosition().rack;

  SkipTurn(app);
  // Read right after the first skip, before waiting for the other seat, to show that one skip
  // leaves the rack as it was.
  EXPECT_EQ(ShownPosition().rack, rack);
  WaitForTurn(app);
  SkipTurn(app);
  app.WaitForPopup("Gameboard_Message_RACK_RESET_2PASS");
  app.Advance(0.5);
  app.Screenshot("game_rack_reset");
  // The two checks belong together: the rack must have changed, and it must be the one the server
  // holds, so a rack redrawn by the app alone would fail.
  EXPECT_NE(ShownPosition().rack, rack);
  EXPECT_EQ(ShownPosition().rack, ServerPosition().rack);

  WaitForTurn(app);
  SkipTurn(app);
  app.WaitForPopup("Gameboard_Message_BOARD_RESETED_3PASS");
  EXPECT_EQ(ShownPosition().board, server::Board());

  // The number of skips left is read anew after each WaitForTurn instead of being fixed here, so
  // the loop ends exactly when none is available.
  for (WaitForTurn(app); CurrentGame()->info->amountSkipAvailable > 0; WaitForTurn(app)) {
    SkipTurn(app);
  }
  // The button is clicked directly, since this press opens a popup and passes no turn.
  app.Click("skip");
  app.WaitForPopup("PopupPlayOrResign");
  app.Advance(0.5);
  app.Screenshot("game_no_skips");
  // In this popup, cancel gives the game up: it leads Home and sends one resign request.
  app.Click("PopupPlayOrResign/cancel");
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
}

// A press that slides off the button is how a player takes it back.
TEST(GameJourney, ATurnButtonPressedAndSlidOffRisesAndSinksAgainOnItsWayBack) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app);
  WaitForTurn(app);
  SceneObject* shuffle = app.Find("shuffle");
  const QList<QQuickItem*> pictures = Children(shuffle);
  // Stops the test before pictures[0] and pictures[1] are read below. The first is the raised
  // picture, the second the sunk one, and sunk() wants exactly the second visible.
  ASSERT_GE(pictures.size(), 2);
  const auto sunk = [&] { return pictures[1]->isVisible() && !pictures[0]->isVisible(); };
  const QPointF centre = WorldRect(shuffle).center();

  app.Press(centre);
  EXPECT_TRUE(sunk());
  // As y points up, -500 moves the pointer far below the button while it is still held down. The
  // press made above lasts until Release, so the way back sinks the button without a new press.
  app.MoveTo(centre + QPointF(0, -500), 4);
  EXPECT_FALSE(sunk());
  app.MoveTo(centre, 4);
  EXPECT_TRUE(sunk());
  app.MoveTo(centre + QPointF(0, -500), 4);
  app.Release();
  EXPECT_FALSE(sunk());
}

TEST(GameJourney, AWinThatBringsALevelShowsItAndTheUnlockedBet) {
  App app({.scenario = "match-point,level-up"});
  app.SignInAsGuest();
  OpenGame(app);
  PlayBestMove(app);

  app.WaitForPopup("LevelUp_Popup");
  app.Advance(1);
  // The same mask is looked at under both popups: opaque behind the new level, and at opacity 0
  // behind the unlocked bet. Shows() must still be true in the second case, because the mask has
  // to stay present to catch touches.
  EXPECT_EQ(app.Find("popupMask")->opacity(), 1);
  app.Back();
  app.WaitForPopup("UnlockBet_Popup");
  EXPECT_EQ(app.Level(), "Gameboard");
  app.Advance(0.5);
  EXPECT_EQ(app.Find("popupMask")->opacity(), 0) << "the board stays in full view";
  EXPECT_TRUE(app.Shows("popupMask")) << "yet takes no touch";
}

TEST(GameJourney, TheMenuExplainsAndResignsAndTheBackKeyClosesItFirst) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app);

  app.Click("gameMenu");
  app.Advance(0.3);
  app.Screenshot("game_menu");
  // The back key has to be used up by the menu: resign disappears, yet the level is still the
  // board.
  app.Back();
  app.Settle();
  EXPECT_FALSE(app.Shows("resign"));
  EXPECT_EQ(app.Level(), "Gameboard");

  // This cell holds a star, and tapping it opens the star's explanation. Asking about the vortex
  // afterwards must take that explanation away.
  app.Click(Cell(2, 2));
  EXPECT_THAT(app.Text("starsInfo").toStdString(), HasSubstr("Cover a star"));
  app.Click("gameMenu");
  app.Click("aboutVortex");
  app.WaitUntilGone("starsInfo");
  app.Advance(0.3);
  app.Screenshot("game_vortex_info");

  app.Click("gameMenu");
  app.Click("resign");
  app.Click("valid");
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
}

TEST(GameJourney, AGuestIsAskedForANameAtTheFourthVisitOnly) {
  App app({.scenario = "match-point"});
  app.SignInAsGuest();
  // The fifth visit matters as much as the fourth: it shows that the question does not come back
  // once a name was given.
  for (int visit = 1; visit <= 5; ++visit) {
    OpenGame(app);
    // An empty key means that no popup is open. ASSERT ends the loop at the first wrong visit, and
    // the visit's number is printed with the failure.
    ASSERT_EQ(app.PopupKey(), visit == 4 ? "EditName" : "") << visit;
    if (visit == 4) {
      app.Screenshot("game_name_popup");
      app.Type("Robin");
      app.Click("EditName/valid");
      app.WaitUntilGone("EditName");
      app.Screenshot("game_name_given");
    }
    app.Back();
    app.WaitForLevel("Home");
  }
  EXPECT_EQ(app.http().Last("/player/update/data").Param("name"), "Robin");
}

}  // namespace
}  // namespace tavlin::test
