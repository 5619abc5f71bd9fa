#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "game_board/drag/letter_drag_handler.h"
#include "support/play_table.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

class LetterDrag : public testing::Test, public PlayTable {
 protected:
  LetterDrag() { Draw({"", "", "....B", "....R", "..plAnt", "....I", "....D"}, "INESOK"); }

  int LitCells() const {
    int lit = 0;
    for (int index = 0; index < 81; ++index) {
      lit += board().GetBoardBuilder()->GetCell(index % 9, index / 9)->isOver();
    }
    return lit;
  }
};

TEST_F(LetterDrag, LaysAWordWithItsPreviewAndTakesItBack) {
  Drag(Slot(0), Cell(6, 5));
  EXPECT_EQ(Rack(), "NESOK_");
  EXPECT_EQ(Text("pointsIcon"), "+ 2");
  EXPECT_EQ(Text("stealIcon"), "- 1");

  Press(Slot(0));
  MoveTo(Cell(6, 6), 12);
  EXPECT_EQ(LitCells(), 17);
  EXPECT_FALSE(Shows("pointsIcon"));
  Screenshot("tiles_dragging");
  Release();
  EXPECT_EQ(LitCells(), 0);
  EXPECT_EQ(board().wordData(), "6.5.I.6.6.N");
  Advance(0.3);
  Screenshot("tiles_preview");

  Drag(Cell(6, 5), Cell(6, 7));
  EXPECT_EQ(board().wordData(), "6.7.I.6.6.N");
  EXPECT_EQ(board().invalidWordCode(), "4");
  EXPECT_FALSE(Shows("pointsIcon"));

  board().CancelCurrentLetters();
  EXPECT_EQ(Rack(), "ESOKIN");
  EXPECT_EQ(Row(6), "....D....");
  Advance(0.08);
  Screenshot("tiles_returning");
  Advance(0.3);
  EXPECT_TRUE(RestsIn(Slot(5)));
}

TEST_F(LetterDrag, ThePreviewAnnouncesAWinAndKeepsToTheBoard) {
  game().newState->player1->score = 25;
  Drag(Slot(3), Cell(7, 4));
  EXPECT_EQ(Text("pointsIcon"), "Victory!");
  EXPECT_NEAR(WorldRect(Find("pointsIcon")).x(), WorldRect(Find(Cell(7, 4))).left(), 0.1);
  Advance(0.3);
  Screenshot("tiles_victory");

  Drag(Cell(7, 4), Cell(4, 7));
  EXPECT_EQ(Text("pointsIcon"), "+ 1");
  EXPECT_FALSE(Shows("stealIcon"));
}

TEST_F(LetterDrag, AReleaseOverNoFreePlaceDropsOnTheLastOneAimedAt) {
  for (const Target& nowhere : {Target(Cell(4, 3)), Target(QPointF(5, 5))}) {
    Press(Slot(0));
    MoveTo(Cell(3, 3));
    MoveTo(nowhere);
    Release();
    EXPECT_EQ(word().placement().laid, std::vector{QPoint(3, 3)});
    board().CancelCurrentLetters();
    Advance(0.3);
  }
}

TEST_F(LetterDrag, TheRackMakesRoomAndTakesTilesOutOfTheWord) {
  Drag(Slot(5), Slot(2));
  EXPECT_EQ(Rack(), "INKESO");
  Drag(Slot(0), Cell(0, 0));
  Drag(Cell(0, 0), Slot(1));
  EXPECT_EQ(Rack(), "NIKESO");
  EXPECT_EQ(word().droppedLettersCount(), 0);
}

TEST_F(LetterDrag, OnlyThePlayersOwnLooseTilesMove) {
  Drag(WorldRect(Find(Cell(4, 2))).center(), Cell(0, 0));
  EXPECT_EQ(Row(2), "....B....");

  Draw({}, "INESOK", 1);
  Drag(Slot(0), Cell(0, 0));
  EXPECT_EQ(Rack(), "INESOK");
  EXPECT_TRUE(Logged("Try to drag undraggable letter"));

  game().info->type = dto::GameTypeDto::PASS_AND_PLAY;
  Drag(Slot(0), Cell(0, 0));
  EXPECT_EQ(Row(0), "i........");
}

TEST_F(LetterDrag, ADragThatIsInterruptedLeavesNothingBehind) {
  const std::function<void()> interruptions[] = {LetterDragHandler::CancelDraggingLetters,
                                                 [this] { board().CancelCurrentLetters(); },
                                                 [this] {
                                                   LetterDragHandler::KillAllDraggingLetters();
                                                   Draw({}, "INESOK");
                                                 }};
  for (const auto& interrupt : interruptions) {
    Drag(Slot(0), Cell(0, 0));
    Press(Cell(0, 0));
    MoveTo(Cell(2, 1));
    interrupt();
    MoveTo(Cell(3, 1));
    Release();
    Advance(0.3);
    EXPECT_FALSE(Rack().contains('_')) << Rack().toStdString();
    EXPECT_EQ(word().droppedLettersCount(), 0);
    EXPECT_EQ(LitCells(), 0);
    EXPECT_FALSE(LetterDragHandler::HasDraggingLetters());
  }
}

}  // namespace
}  // namespace tavlin::test
