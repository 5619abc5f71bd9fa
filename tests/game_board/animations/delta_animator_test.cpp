/*
 * A move's outcome, given as a `DeltaGameState`, is turned into queued animations, which are then
 * played frame by frame on a drawn table. Each test draws the board and rack, passes the delta to
 * the animator, and launches the queue, since nothing plays before that. What the labels show on
 * the way is compared as well as the final rows, rack and scores. Cells are written as x, then y,
 * and row strings start at x = 0.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "game_board/animations/bonus_score_animation.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "protocol/dto/game_events.h"
#include "support/play_table.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using namespace dto;
using testing::ElementsAre;

class MoveAnimation : public testing::Test, public PlayTable {
 protected:
  /// Plays the queue, and returns the texts that a label takes on the way.
  QStringList Watch(const QString& label, const QString& film) {
    QStringList texts;
    Launch();
    // The limit on frames lets a queue that never finishes fail the check below instead of hanging
    // the test.
    for (int frame = 0; !finished() && frame < 1200; ++frame) {
      // A text is added only when it differs from the last one, so the result lists the changes
      // and not the frames.
      if (const QString text = Text(label); !texts.endsWith(text)) texts << text;
      if (frame % 10 == 5 && qEnvironmentVariableIsSet("TAVLIN_SHOTS"))
        Screenshot(Format("tiles_{0}_{1}", film, 1000 + frame));
      // The number in a picture's name starts at 1000, which keeps it at four digits and the
      // pictures in order.
      Step();
    }
    EXPECT_TRUE(finished());
    return texts;
  }

  template <typename T>
  qsizetype Count() const {
    // The search starts at the board's parent and includes inactive objects, so it also finds
    // leftovers that are hidden or lie outside the board.
    return GetComponentsInChildren<T>(Find("board")->parentItem(), Search::kIncludeInactive).size();
  }
};

TEST_F(MoveAnimation, TilesFlyFromTheRackIntoTheirCells) {
  Draw({"", "", "", "", "..PLANT"}, "INESOK", 1);
  EXPECT_TRUE(animator().FakeDragAndDrop(rack().GetLetterState("I"), 6, 5));
  EXPECT_TRUE(animator().FakeDragAndDrop(rack().GetLetterState("N"), 6, 6));
  // Row 9 lies beyond the board, so the drop is refused and the E stays in the rack.
  EXPECT_FALSE(animator().FakeDragAndDrop(rack().GetLetterState("E"), 6, 9));
  Watch("playerPanel/score", "flight");

  EXPECT_EQ(Rack(), "__ESOK");
  EXPECT_EQ(Row(6), "......n..");
  EXPECT_TRUE(RestsIn(Cell(6, 6)));
}

TEST_F(MoveAnimation, AMoveTakesLettersEarnsAStarAndPassesTheRack) {
  Draw({"", "", "", "", "..plant"}, "INESOK");
  // The two letters that the delta lays on the board must leave the rack first. Their empty places
  // are the ones that A and Z fill later.
  for (const char* letter : {"I", "N"}) rack().RemovePendingLetter({letter});
  const DeltaGameState delta{.pendingLetters = {LetterDto{"N", 6, 6}, LetterDto{"I", 6, 5}},
                             .stolenLetters = {LetterDto{"T", 6, 4}},
                             .events = {StarActivatedDto{6, 6}, StarActivatedDto{2, 2}, nullptr}};
  animator().UpdateBoard(delta, 0);
  animator().UpdateBoardEvents(delta, true);
  // The pairs hold points and stars, before and after the move, first for the player and then for
  // the opponent.
  animator().UpdateScore(delta, {{0, 0}, {3, 1}}, {{5, 0}, {4, 0}});
  EXPECT_FALSE(animator().UpdateRackEvents(delta, 1));
  rack().ChangeRackOwner(1, {CharacterDto{"A"}, CharacterDto{"Z"}}, &queue());

  EXPECT_THAT(Watch("playerPanel/stars", "move"), ElementsAre("0", "1"));
  EXPECT_TRUE(Logged("No letter lies on the star @ 2:2"));
  EXPECT_EQ(Row(4), "..planT..");
  EXPECT_EQ(Rack(), "AZESOK");
  EXPECT_EQ(rack().GetLetterState("E")->owner(), 1);
  EXPECT_EQ(Text("playerPanel/score"), "3");
  EXPECT_EQ(Text("opponentPanel/score"), "4");
  // The bubbles with the points must remove themselves when they are done, not merely hide.
  EXPECT_EQ(Count<BonusScoreAnimation>(), 0);
}

// The point that each letter of a move earns rises beside it, never over a letter, whichever way
// the word runs and wherever it lies; and it never leaves the board.
TEST_F(MoveAnimation, ItsPointsCoverNoLetterAndKeepToTheBoard) {
  struct Case {
    QStringList rows;
    List<LetterDto> laid;
    List<LetterDto> taken;
  };
  const Case cases[] = {
      {{"", "", "", "", "..tu"},
       {LetterDto{"B", 3, 3}, LetterDto{"M", 3, 5}},
       {LetterDto{"U", 3, 4}}},
      {{"", "", "", "", "", ".....pie"},
       {LetterDto{"T", 7, 2}, LetterDto{"U", 7, 3}, LetterDto{"B", 7, 4}, LetterDto{"S", 7, 6}},
       {LetterDto{"E", 7, 5}}},
      {{"..cat", ".dog"},
       {LetterDto{"S", 1, 0}},
       {LetterDto{"C", 2, 0}, LetterDto{"A", 3, 0}, LetterDto{"T", 4, 0}}},
      {{"", "", "", "", "", "", "", "", "xy"},
       {LetterDto{"A", 0, 6}, LetterDto{"N", 0, 7}},
       {LetterDto{"X", 0, 8}}},
  };
  for (const auto& [rows, laid, taken] : cases) {
    SCOPED_TRACE(rows.join('/').toStdString());
    Draw(rows, "INESOK");
    const DeltaGameState delta{.pendingLetters = laid, .stolenLetters = taken};
    animator().UpdateBoard(delta, 0);
    const QRectF board = WorldRect(Find("board"));
    Launch();
    int seen = 0;
    QString fault;
    // Stopping at the first fault keeps the earliest frame in the message, since later ones would
    // overwrite it.
    for (int frame = 0; !finished() && fault.isEmpty() && frame < 600; ++frame) {
      for (const auto* point :
           GetComponentsInChildren<BonusScoreAnimation>(Find("board")->parentItem())) {
        SceneObject* bubble = FindChild(point->object(), "pointBubble");
        // A bubble that is inactive or fully transparent covers nothing the player could see.
        if (!bubble || !IsActive(bubble) || point->object()->opacity() == 0) continue;
        ++seen;
        const QRectF rect = WorldRect(bubble);
        if (!board.contains(rect)) fault = Format("frame {0}: off the board", frame);
        for (const auto* tile : GetComponentsInChildren<LetterBuilder>(Find("board"))) {
          // Each tile is shrunk by one unit on every side, so a bubble may touch its edge without
          // counting as lying over it.
          if (rect.intersects(WorldRect(tile->object()).adjusted(1, 1, -1, -1)))
            fault = Format("frame {0}: over {1}", frame, tile->letter());
        }
      }
      if (frame % 6 == 3 && qEnvironmentVariableIsSet("TAVLIN_SHOTS"))
        Screenshot(Format("tiles_points_{0}_{1}", rows.size(), 1000 + frame));
      Step();
    }
    EXPECT_EQ(fault, "");
    // The loop may have stopped early at a fault, so the queue is played out before the next case
    // draws its board.
    Finish();
    EXPECT_TRUE(finished());
    // Without this check a run in which no bubble ever appeared would pass.
    EXPECT_GT(seen, 0);
  }
}

TEST_F(MoveAnimation, StarsThatAreEarnedOnAVortexAreCountedAndSpentAtOnce) {
  *game().newState->player2 = {9, 1};
  Draw({"", "", "..planted"}, "INESOK");
  // All three events lie under letters of the word in row 2. The stars rise from 1 to 3 with the
  // first two, and the vortex then spends them one by one down to 0.
  const DeltaGameState delta{
      .events = {StarActivatedDto{6, 2}, StarActivatedDto{2, 2}, VortexActivatedDto{8, 2}}};
  animator().UpdateBoardEvents(delta, false);
  animator().UpdateScore(delta, {}, {{9, 1}, {19, 0}});

  EXPECT_THAT(Watch("opponentPanel/stars", "stars"), ElementsAre("1", "2", "3", "2", "1", "0"));
  EXPECT_EQ(Text("opponentPanel/score"), "19");
}

TEST_F(MoveAnimation, ARefusedWordShakesAndComesToRest) {
  Draw({"", "", "", "", "..plant"}, "INESOK");
  Drag(Slot(0), Cell(7, 4));
  Advance(0.3);
  // The dragged letter extends the word to x = 7, so six tiles are marked and queued.
  for (int x = 2; x <= 7; ++x) {
    LetterAnim* anim = board().GetContainer(x, 4)->containedLetterAnim();
    anim->AddToBadWord();
    queue().AddAnim(anim);
  }
  const SceneObject* tile = board().LetterAt(7, 4)->object();
  Launch();
  // The tilt has to pass -10 degrees and then 8 on the other side, so a tile that turned only one
  // way would fail. At the end the rotation must be exactly 0, or the tile would stay crooked.
  ASSERT_TRUE(AdvanceUntil([&] { return tile->rotation() < -10; }));
  Screenshot("tiles_shake");
  EXPECT_TRUE(AdvanceUntil([&] { return tile->rotation() > 8; }));
  EXPECT_TRUE(AdvanceUntil([&] { return finished(); }));
  EXPECT_EQ(tile->rotation(), 0);
}

TEST_F(MoveAnimation, AVortexSwallowsTheBoardAndTurnsStarsIntoPoints) {
  *game().newState->player1 = {10, 3};
  *game().newState->player2 = {9, 2};
  Draw({".T", ".Oar", "..L", "..O", "..plant", "......I", "...OPEN"}, "INESOK");
  const DeltaGameState delta{.events = {VortexActivatedDto{1, 0}, BoardResetedDto{}}};
  animator().UpdateBoardEvents(delta, true);
  animator().UpdateScore(delta, {{10, 3}, {15, 0}}, {{9, 2}, {9, 0}});

  // The score rises by 15 - 10 = 5. The label begins at +2 and gains one for each of the three
  // stars.
  EXPECT_THAT(Watch("playerPanel/diff", "vortex"), ElementsAre("+2", "+3", "+4", "+5"));
  EXPECT_EQ(Row(4), ".........");
  EXPECT_EQ(Text("playerPanel/score"), "15");
  EXPECT_EQ(Text("playerPanel/stars"), "0");
  EXPECT_EQ(Text("opponentPanel/stars"), "0");
  board().Reset();
  // After the reset the rack's six letters are all that is left, so the swallowed tiles are really
  // gone and not just invisible.
  EXPECT_EQ(Count<LetterObject>(), 6);
}

TEST_F(MoveAnimation, AVortexWithoutTheBoardsResetSpinsTheTilesBackIntoPlace) {
  Draw({".T", ".Oar", "..L", "..O", "..plant"}, "INESOK");
  // Without a `BoardResetedDto` the vortex only moves the tiles, so position and visibility both
  // have to be restored.
  const DeltaGameState delta{.events = {VortexActivatedDto{1, 0}}};
  animator().UpdateBoardEvents(delta, true);
  Watch("playerPanel/score", "vortex_kept");

  EXPECT_EQ(Row(4), "..plant..");
  for (const auto& [x, y] : {std::pair{1, 0}, {6, 4}}) {
    EXPECT_TRUE(RestsIn(Cell(x, y))) << x << ":" << y;
    EXPECT_TRUE(board().LetterAt(x, y)->object()->isVisible()) << x << ":" << y;
  }
}

TEST_F(MoveAnimation, AResetRackIsReplacedAndStarsWithoutPointsAreLost) {
  *game().newState->player1 = {4, 2};
  Draw({}, "OLD");
  const DeltaGameState delta{
      .events = {RackResetedDto{{CharacterDto{"N"}, CharacterDto{"E"}, CharacterDto{"W"}}}}};
  // The points stay at 4 while the stars go from 2 to 0, so the label drops in one step instead of
  // counting down.
  animator().UpdateScore(delta, {{4, 2}, {4, 0}}, {});
  EXPECT_TRUE(animator().UpdateRackEvents(delta, 1));

  EXPECT_THAT(Watch("playerPanel/stars", "reset"), ElementsAre("2", "0"));
  EXPECT_EQ(Rack(), "NEW");
  // Three letters in all means that the old rack's tiles were removed and not left beneath the new
  // ones.
  EXPECT_EQ(Count<LetterObject>(), 3);
}

}  // namespace
}  // namespace tavlin::test
