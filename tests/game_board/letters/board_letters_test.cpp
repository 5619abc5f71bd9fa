/*
 * Draws letters and hints straight onto a table, without a move being played, and checks what the
 * board shows, skips and logs. Input that does not fit must leave the rest of the drawing intact.
 */
#include <gtest/gtest.h>

#include "support/play_table.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using dto::BoardLetterDto;
using dto::LetterDto;

class BoardLetters : public testing::Test, public PlayTable {};

TEST_F(BoardLetters, DrawsTheBoardAfterAMoveAndSkipsWhatIsOutOfRange) {
  Draw({}, "AB");
  // B is seat 1's but is also listed as stolen by seat 0, hence the capital in the row below. The
  // null, column 9, owner 2 and row -1 are passed over.
  board().SetLetters({BoardLetterDto{"A", 0, 0, 1}, BoardLetterDto{"B", 1, 0, 1}, nullptr,
                      BoardLetterDto{"X", 9, 0, 0}, BoardLetterDto{"X", 5, 0, 2}},
                     {LetterDto{"C", 2, 0}, LetterDto{"X", 0, -1}}, {LetterDto{"B", 1, 0}}, 0);
  // There is nothing to steal at (3, 0): that is logged, yet the D still appears as seat 1's.
  board().StealLettersForPlayer({LetterDto{"D", 3, 0}}, 1);
  rack().AddLetters({dto::CharacterDto{"X"}}, 0);

  EXPECT_EQ(Row(0), "aBCd.....");
  EXPECT_EQ(Rack(), "AB");
  EXPECT_TRUE(Logged("Try to steal an inexistant letter @ 3:0"));
  // Six inputs do not fit: the four skipped letters, the steal and the X that the rack does not
  // take.
  EXPECT_EQ(LogLines(Log::Level::kWarning).size(), 6);
}

TEST_F(BoardLetters, ANewHintReplacesTheLast) {
  const auto markers = [this] {
    return GetComponentsInChildren<HintController>(Find("board")).size();
  };
  Draw({"", "", "", "", "..plant"}, "INESOK");
  board().ShowGameHint({.hints = {dto::HintDto{0, 0}}}, Qt::blue);
  // Row 9 is off the board, so two markers remain of three, and the one from the first hint is
  // gone.
  board().ShowGameHint({.hints = {dto::HintDto{6, 5}, dto::HintDto{6, 6}, dto::HintDto{6, 9}}},
                       Qt::blue);
  Advance(1);
  EXPECT_EQ(markers(), 2);
  Screenshot("tiles_hint");

  board().HideGameHint();
  Advance(0.5);
  EXPECT_EQ(markers(), 0);
}

TEST_F(BoardLetters, ASpecialCellExplainsItselfOnlyWhileItIsEmpty) {
  Draw({}, "AB");
  // The button is looked up once, before the tile comes, and must stay the same object throughout.
  const auto* button = GetComponentInChildren<Button>(Find(Cell(2, 2)));
  Drag(Slot(0), Cell(2, 2));
  EXPECT_FALSE(button->interactable());
  board().CancelCurrentLetters();
  EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace tavlin::test
