/*
 * Checks the rules of a move on bare coordinates, without a table: first whether the laid letters
 * form a valid word and may be sent, then what the word would score. Both parts rest on Placement,
 * which keeps laid and fixed letters apart.
 */
#include "game_board/placement/placement.h"

#include <gtest/gtest.h>

#include "game_board/placement/score_preview.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using Cells = std::vector<QPoint>;

TEST(Placement, RefusesWhatIsNotOneTouchingLine) {
  // The two answers are independent. Once letters are fixed, a move that lays something can be
  // sent even with a code, while a lone letter on the centre has no code and still cannot be sent.
  const struct {
    const char* what;
    Cells fixed;
    Cells laid;
    QString code;
    bool canSend;
  } cases[] = {
      {"nothing", {{4, 4}}, {}, "7", false},
      {"one letter apart", {{4, 4}}, {{0, 0}}, "7", true},
      {"one letter touching", {{4, 4}}, {{4, 5}}, "", true},
      {"one letter touching a corner", {{4, 4}}, {{5, 5}}, "7", true},
      {"one letter on the centre", {}, {{4, 4}}, "", false},
      {"an opening", {}, {{5, 4}, {4, 4}}, "", true},
      {"an opening beside the centre", {}, {{5, 4}, {6, 4}}, "4", false},
      {"across a fixed letter", {{4, 4}, {2, 4}}, {{2, 3}, {2, 5}, {2, 2}}, "", true},
      {"a gap", {{4, 4}, {3, 2}}, {{2, 2}, {2, 4}}, "7", true},
      {"a diagonal", {{4, 4}}, {{4, 5}, {5, 6}}, "5", true},
      {"an L", {{4, 4}}, {{4, 5}, {4, 6}, {5, 6}}, "5", true},
      {"a word apart, on the edge", {{4, 4}}, {{0, 0}, {1, 0}}, "4", true},
      {"into the corner", {{4, 4}, {6, 8}}, {{8, 8}, {7, 8}}, "", true},
  };
  for (const auto& [what, fixed, laid, code, canSend] : cases) {
    // Placement takes the laid letters first, the reverse of the table's order.
    const Placement placement{laid, fixed};
    EXPECT_EQ(placement.InvalidWordCode(), code) << what;
    EXPECT_EQ(placement.CanSendWord(), canSend) << what;
  }
}

TEST(Placement, TheWordEndsRightmostOrLowest) {
  // The index counts in the order of laying: (6, 4) is the rightmost and was laid second.
  EXPECT_EQ(Placement({{3, 4}, {6, 4}, {5, 4}}).LastLetterIndex(), 1U);
  EXPECT_EQ(Placement({{0, 2}, {0, 0}, {0, 1}}).LastLetterIndex(), 0U);
}

TEST(ScorePreview, CountsLaidAndTakenLettersAndStarsOnAVortex) {
  const struct {
    const char* what;
    Cells own;
    Cells opponents;
    Cells laid;
    ScorePreview expected;
  } cases[] = {
      {"an opening", {}, {}, {{4, 4}, {5, 4}}, {2, 0}},
      {"a run of two", {}, {{4, 4}, {3, 4}}, {{5, 4}}, {3, 2}},
      {"up to a gap", {}, {{4, 4}, {2, 4}}, {{5, 4}}, {2, 1}},
      {"through an own letter", {{4, 4}}, {{3, 4}}, {{5, 4}}, {2, 1}},
      {"reached twice", {}, {{4, 4}}, {{3, 4}, {5, 4}}, {3, 1}},
      {"in cross words", {}, {{3, 3}, {4, 5}, {5, 5}}, {{3, 4}, {4, 4}}, {4, 2}},
      {"a star alone", {{2, 3}}, {}, {{2, 2}}, {1, 0}},
      {"a vortex", {{1, 1}}, {}, {{1, 0}}, {4, 0}},
      {"a vortex and a star", {{2, 0}}, {{3, 0}}, {{1, 0}, {4, 0}}, {7, 1}},
  };
  for (const auto& [what, own, opponents, laid, expected] : cases) {
    Placement placement{laid, own};
    // The placement needs the letters of both players as fixed ones; PreviewScore gets the
    // opponent's again to tell them apart.
    placement.fixed.insert(placement.fixed.end(), opponents.begin(), opponents.end());
    EXPECT_EQ(PreviewScore(placement, opponents, 3), expected) << what;
  }
}

}  // namespace
}  // namespace tavlin::test
