/*
 * Plays whole drags on a drawn table, from press through move to release, and checks the rack, the
 * board, the lit cells and the score bubbles that follow. In the drawings a small letter belongs
 * to seat 1 and a capital to seat 0. Racks and rows change at once, while tiles and bubbles take
 * time to settle, so Advance comes before pictures and resting places. The last tests check where
 * the bubbles go, first on a real table and then through PlaceBubbles alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "game_board/drag/letter_drag_handler.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/live_score_icon.h"
#include "support/play_table.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

class LetterDrag : public testing::Test, public PlayTable {
 protected:
  // BRAID runs down column 4 and crosses "plant" in row 4 at the capital A, so the cells around it
  // can touch own letters, the opponent's letters or both.
  LetterDrag() { Draw({"", "", "....B", "....R", "..plAnt", "....I", "....D"}, "INESOK"); }

  int LitCells() const {
    int lit = 0;
    // Walks the 9 × 9 board row by row: index 13 is column 4 of row 1.
    for (int index = 0; index < 81; ++index) {
      lit += board().GetBoardBuilder()->GetCell(index % 9, index / 9)->isOver();
    }
    return lit;
  }
};

TEST_F(LetterDrag, LaysAWordWithItsPreviewAndTakesItBack) {
  Drag(Slot(0), Cell(6, 5));
  // The rack closes up behind the tile, so Slot(0) below holds the N.
  EXPECT_EQ(Rack(), "NESOK_");
  // One letter laid plus the t above it, taken from the opponent, makes 2; the opponent loses 1.
  EXPECT_EQ(Text("pointsIcon"), "+ 2");
  EXPECT_EQ(Text("stealIcon"), "- 1");

  Press(Slot(0));
  MoveTo(Cell(6, 6), 12);
  // A full row and a full column that share one cell come to 9 + 9 - 1 = 17.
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
  // Tiles come back at the end of the rack in the order they were laid: ESOK, then I, then N.
  EXPECT_EQ(Rack(), "ESOKIN");
  EXPECT_EQ(Row(6), "....D....");
  // Stops while the tiles are still on their way; the rack string above was already final.
  Advance(0.08);
  Screenshot("tiles_returning");
  Advance(0.3);
  EXPECT_TRUE(RestsIn(Slot(5)));
}

TEST_F(LetterDrag, ThePreviewAnnouncesAWinAndKeepsToTheBoard) {
  // The S takes t, n, l and p, passing through the player's own A: 1 + 4 points on top of 25 give
  // 30 and the win. Moved under the D it touches own letters only, so 26 brings a plain "+ 1" and
  // no steal.
  game().newState->player1->score = 25;
  Drag(Slot(3), Cell(7, 4));
  EXPECT_EQ(Text("pointsIcon"), "Victory!");
  EXPECT_TRUE(WorldRect(Find("board")).contains(WorldRect(Find("pointsIcon/bubble"))));
  Advance(0.3);
  Screenshot("tiles_victory");

  Drag(Cell(7, 4), Cell(4, 7));
  EXPECT_EQ(Text("pointsIcon"), "+ 1");
  EXPECT_FALSE(Shows("stealIcon"));
}

TEST_F(LetterDrag, AReleaseOverNoFreePlaceDropsOnTheLastOneAimedAt) {
  // The first target is the cell of the R, the second a bare point. Either way the tile falls back
  // to (3, 3), the free cell it passed on the way.
  for (const Target& nowhere : {Target(Cell(4, 3)), Target(QPointF(5, 5))}) {
    Press(Slot(0));
    MoveTo(Cell(3, 3));
    MoveTo(nowhere);
    Release();
    EXPECT_EQ(word().placement().laid, std::vector{QPoint(3, 3)});
    // The tile has to be back in the rack before the next round can press the first slot.
    board().CancelCurrentLetters();
    Advance(0.3);
  }
}

TEST_F(LetterDrag, TheRackMakesRoomAndTakesTilesOutOfTheWord) {
  Drag(Slot(5), Slot(2));
  // The K goes in at slot 2 and pushes E, S and O one to the right.
  EXPECT_EQ(Rack(), "INKESO");
  Drag(Slot(0), Cell(0, 0));
  Drag(Cell(0, 0), Slot(1));
  EXPECT_EQ(Rack(), "NIKESO");
  EXPECT_EQ(word().droppedLettersCount(), 0);
}

TEST_F(LetterDrag, OnlyThePlayersOwnLooseTilesMove) {
  Drag(WorldRect(Find(Cell(4, 2))).center(), Cell(0, 0));
  EXPECT_EQ(Row(2), "....B....");

  // Seat 1 is to move now, so the rack of seat 0 is locked and the drag is only logged.
  Draw({}, "INESOK", 1);
  Drag(Slot(0), Cell(0, 0));
  EXPECT_EQ(Rack(), "INESOK");
  EXPECT_TRUE(Logged("Try to drag undraggable letter"));

  // On a shared device the rack belongs to whoever moves. The type is changed without a new
  // drawing, so the drag itself must look it up, and the tile lands as seat 1's small i.
  game().info->type = dto::GameTypeDto::PASS_AND_PLAY;
  Drag(Slot(0), Cell(0, 0));
  EXPECT_EQ(Row(0), "i........");
}

TEST_F(LetterDrag, ADragThatIsInterruptedLeavesNothingBehind) {
  const std::function<void()> interruptions[] = {LetterDragHandler::CancelDraggingLetters,
                                                 [this] { board().CancelCurrentLetters(); },
                                                 [this] {
                                                   // Killing the drag is paired with a new drawing,
                                                   // which provides the full rack that the checks below
                                                   // expect.
                                                   LetterDragHandler::KillAllDraggingLetters();
                                                   Draw({}, "INESOK");
                                                 }};
  for (const auto& interrupt : interruptions) {
    // Each round lays a tile and lifts it again, so the interruption meets a tile that came from
    // the board and not from the rack.
    Drag(Slot(0), Cell(0, 0));
    Press(Cell(0, 0));
    MoveTo(Cell(2, 1));
    interrupt();
    // The pointer goes on after the interruption; this move and the release must neither light a
    // cell nor drop a tile.
    MoveTo(Cell(3, 1));
    Release();
    Advance(0.3);
    EXPECT_FALSE(Rack().contains('_')) << Rack().toStdString();
    EXPECT_EQ(word().droppedLettersCount(), 0);
    EXPECT_EQ(LitCells(), 0);
    EXPECT_FALSE(LetterDragHandler::HasDraggingLetters());
  }
}

// The bubbles stand by the word: among the opponent's letters, at an edge and in the corners.
TEST(ScorePreview, ItsBubblesCoverNoLetterWhereverTheWordEnds) {
  struct Case {
    QStringList rows;
    QString rack;
    QPoint cell;
  };
  // The first rack letter goes to the cell named. Each cell has an opponent's letter next to it,
  // without which no steal bubble would show and the assertion below would end the test.
  const Case cases[] = {
      {{"", "", "", "......ia", "...PLA", "......re"}, "NESOKT", {6, 4}},
      {{"", "", "", ".......st", "....ZAPL", ".......eo"}, "ANESOK", {8, 4}},
      {{"", "", "", "", "....X", "", "", "........a", "......PO"}, "TNESOK", {8, 8}},
      {{".a", "bc", "", "", "....X"}, "INESOK", {0, 0}},
  };
  PlayTable table;
  for (const auto& [rows, rack, cell] : cases) {
    SCOPED_TRACE(rows.join('/').toStdString());
    table.Draw(rows, rack);
    table.Drag(PlayTable::Slot(0), PlayTable::Cell(cell.x(), cell.y()));
    table.Advance(0.3);
    // The picture is named by the cell alone, so two cases must not share one.
    table.Screenshot(Format("tiles_preview_{0}_{1}", cell.x(), cell.y()));
    ASSERT_TRUE(table.Shows("pointsIcon") && table.Shows("stealIcon"));
    const QRectF board = WorldRect(table.Find("board"));
    for (const char* bubble : {"pointsIcon/bubble", "stealIcon/bubble"}) {
      const QRectF rect = WorldRect(table.Find(bubble));
      EXPECT_TRUE(board.contains(rect)) << bubble;
      for (const auto* tile : GetComponentsInChildren<LetterBuilder>(table.Find("board"))) {
        // The tile is shrunk by one unit on each side, so a bubble may overlap its rim by less
        // than that.
        EXPECT_FALSE(rect.intersects(WorldRect(tile->object()).adjusted(1, 1, -1, -1)))
            << bubble << " covers " << tile->letter().toStdString();
      }
    }
  }
}

TEST(ScorePreview, ABubbleTakesEmptyCellsOnlyOrNone) {
  // A 3 × 2 board whose letters are the cells named.
  const auto board = [](std::vector<QPoint> letters) {
    // The letters are captured by value, because the returned predicate outlives the parameter.
    return [letters](QPoint cell) { return std::ranges::find(letters, cell) == letters.end(); };
  };
  const auto plain = [](QPoint) { return false; };
  using Places = std::vector<std::optional<QRect>>;
  // The last list holds the widths in cells, and the places come back in the same order. Free here
  // are (1, 0), (2, 0), (0, 1) and (1, 1), of which the first and third are next to the letter.
  EXPECT_EQ(PlaceBubbles({0, 0}, {3, 2}, board({{0, 0}, {2, 1}}), plain, {1, 1}),
            (Places{QRect(1, 0, 1, 1), QRect(0, 1, 1, 1)}));
  // The wide one passes the single cell by; the next one finds what is left.
  EXPECT_EQ(PlaceBubbles({0, 0}, {3, 2}, board({{0, 0}, {2, 0}}), plain, {2, 1, 1}),
            (Places{QRect(0, 1, 2, 1), QRect(1, 0, 1, 1), QRect(2, 1, 1, 1)}));
  // Free are (2, 0), (0, 1) and (2, 1), no two of them side by side in a row. The wide bubble gets
  // no place, and that does not stop the narrow one.
  EXPECT_EQ(PlaceBubbles({0, 0}, {3, 2}, board({{0, 0}, {1, 0}, {1, 1}}), plain, {2, 1}),
            (Places{std::nullopt, QRect(0, 1, 1, 1)}));
  // Right of the letter, then below it; but a star is left in sight while a plain cell as near is
  // free.
  EXPECT_EQ(PlaceBubbles({1, 0}, {3, 2}, board({{1, 0}}), plain, {1, 1}),
            (Places{QRect(2, 0, 1, 1), QRect(1, 1, 1, 1)}));
  EXPECT_EQ(PlaceBubbles({1, 0}, {3, 2}, board({{1, 0}}),
                         [](QPoint cell) { return cell == QPoint(2, 0); }, {1}),
            (Places{QRect(1, 1, 1, 1)}));
  // Each by its own letter, leaning above it and then to its right, as the points of a move do.
  const std::array<QPoint, 2> upwards{QPoint(0, -1), QPoint(1, 0)};
  EXPECT_EQ(PlaceBubbles({{{1, 1}}, {{1, 1}}}, {3, 3}, board({{1, 1}}), plain, upwards),
            (Places{QRect(1, 0, 1, 1), QRect(2, 1, 1, 1)}));
  // Above (0, 0) the board ends, so the first bubble goes to the right; the second has room above
  // (2, 2).
  EXPECT_EQ(PlaceBubbles({{{0, 0}}, {{2, 2}}}, {3, 3}, board({{0, 0}, {2, 2}}), plain, upwards),
            (Places{QRect(1, 0, 1, 1), QRect(2, 1, 1, 1)}));
}

}  // namespace
}  // namespace tavlin::test
