/*
 * Checks rack moves as lists of swaps between slots. The tests write a rack as text with '_' for a
 * gap, turn it into filled slots, and apply the swaps to the text to see where each letter ends
 * up.
 */
#include "game_board/rack/rack_order.h"

#include <gtest/gtest.h>

#include <set>

namespace tavlin::test {
namespace {

RackOrder::Slots SlotsOf(const std::string& rack) {
  RackOrder::Slots filled;
  for (const char letter : rack) filled.push_back(letter != '_');
  return filled;
}

std::string After(std::string rack, const RackOrder::Swaps& swaps) {
  // Swaps build on one another, so they are applied in the order given.
  for (const auto& [i, j] : swaps) std::swap(rack.at(i), rack.at(j));
  return rack;
}

TEST(RackOrder, MovesOneGapOrClosesAll) {
  const struct {
    std::string rack, gapAtEnd, gapAtOne, aligned;
  } cases[] = {{"A_B_C", "AB_C_", "A_B_C", "ABC__"},
               {"ABCDE", "ABCDE", "ABCDE", "ABCDE"},
               {"ABCD_", "ABCD_", "A_BCD", "ABCD_"},
               {"__A_B", "_A_B_", "__A_B", "AB___"},
               {"_ABCD", "ABCD_", "A_BCD", "ABCD_"}};
  for (const auto& [rack, gapAtEnd, gapAtOne, aligned] : cases) {
    EXPECT_EQ(After(rack, RackOrder::MoveGapTo(SlotsOf(rack), 4)), gapAtEnd);
    EXPECT_EQ(After(rack, RackOrder::MoveGapTo(SlotsOf(rack), 1)), gapAtOne);
    EXPECT_EQ(After(rack, RackOrder::AlignOnLeft(SlotsOf(rack))), aligned);
  }
  EXPECT_EQ(RackOrder::FreeIndex(SlotsOf("A_B_C"), false), 3);
}

TEST(RackOrder, AShuffleMovesEachSlotOnceAtMost) {
  for (const int count : {0, 1, 6, 7, 31}) {
    std::set<int> moved;
    for (const auto& [i, j] : RackOrder::Shuffle(count)) moved.insert({i, j});
    // Slots move in pairs, so 7 gives 6 and one stays put, while 0 and 1 give none.
    EXPECT_EQ(std::ssize(moved), count / 2 * 2);
    EXPECT_EQ(moved.lower_bound(count), moved.end());
  }
}

}  // namespace
}  // namespace tavlin::test
