/*
 * Checks the rules of words, tiles, placement, scoring and move search by calling them directly,
 * with no server between. A move travels as text: it is parsed into tiles, checked against the
 * board, scored into a Move and then applied to give the next Position. The scoring and placement
 * tests start from one small shared position, while the search is compared with a brute force and
 * then plays whole games against itself. Random choices take explicit seeds, so a failure can be
 * run again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "local_server/rules/move_search.h"
#include "local_server/rules/turns.h"
#include "local_server/words/spelling.h"

namespace tavlin::test {
namespace {

using namespace server;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The text is a chain of column, row and letter, so "6.4.S" is an S at x 6, y 4. A malformed move
// in a test makes value() throw.
Tiles Laid(std::string_view move) { return ParseTiles(move).value(); }

/// Seat 1 owns "cat" across the centre.
Position CatPosition() {
  Position position{.rack = "SOBEAT", .scores = {10, 2}, .stars = {2, 3}};
  for (const Tile& tile : Laid("3.4.C.4.4.A.5.4.T")) position.board.Put(tile, 1);
  return position;
}

TEST(Words, AreFoldedAndRidOfNamesAndAbbreviations) {
  // An empty third field means that the entry is refused. Capitals mark a name in English or
  // Portuguese but not in German, where "Öl" stays and only the all-capital "ADAC" goes. "xvii" is
  // dropped as a numeral, while "civil", made of numeral letters too, is kept.
  const std::tuple<const char*, const char*, const char*> kEntries[] = {
      {"fr_FR", "été", "ETE"},       {"fr_FR", "cœur", "COEUR"}, {"fr_FR", "a-t-il", ""},
      {"es_ES", "niño", "NINO"},     {"pt_BR", "ação", "ACAO"},  {"pt_BR", "Évora", ""},
      {"de_DE", "Größe", "GROESSE"}, {"de_DE", "Öl", "OEL"},     {"de_DE", "ADAC", ""},
      {"en_US", "Paris", ""},        {"en_US", "cat's", ""},     {"en_US", "mph", ""},
      {"en_US", "xvii", ""},         {"en_US", "civil", "CIVIL"}};
  for (const auto& [locale, entry, word] : kEntries) {
    EXPECT_EQ(FoldEntry(entry, *FindLanguage(locale)).value_or(""), word) << entry;
  }
  const WordList& english = WordList::For("en_US");
  for (const char* word : {"AT", "COLOR", "ZEBRAS"}) EXPECT_TRUE(english.Contains(word)) << word;
  for (const char* junk : {"", "A", "CC", "KG", "XV", "COLOUR", "ZEBR", "cat"}) {
    EXPECT_FALSE(english.Contains(junk)) << junk;
  }
}

TEST(Tiles, AreParsedOnlyFromAWholeMoveString) {
  EXPECT_THAT(Laid("0.8.A.8.0.Z"), ElementsAre(Tile{0, 8, 'A'}, Tile{8, 0, 'Z'}));
  for (const char* text : {"4.4", "4.4.a", "9.4.A", "4.4.A.", "4,4,A", "4.4.AB", "-1.4.A"}) {
    EXPECT_FALSE(ParseTiles(text)) << text;
  }
}

TEST(Placement, RefusesWhatIsNotOneTouchingLine) {
  using enum Misplacement;
  const Board cat = CatPosition().board;
  // An empty fault means that the placement is allowed. S at 6 and S at 2 pass because the cat
  // fills the cells between them, whereas S at 6 and O at 8 leave 7 empty. S at (6, 5) meets the T
  // at (5, 4) only by a corner, which does not connect.
  const std::tuple<Board, const char*, std::optional<Misplacement>> kPlacements[] = {
      {{}, "4.4.A.4.5.T", std::nullopt},  {{}, "4.4.A", kNotConnected},
      {{}, "0.0.A.1.0.T", kNotConnected}, {cat, "6.4.S.2.4.S", std::nullopt},
      {cat, "4.4.S", kOccupied},          {cat, "6.4.S.6.4.O", kOccupied},
      {cat, "6.4.S.5.5.O", kNotInLine},   {cat, "6.4.S.8.4.O", kGap},
      {cat, "6.5.S.6.6.O", kNotConnected}};
  for (const auto& [board, laid, fault] : kPlacements) {
    EXPECT_EQ(CheckPlacement(board, Laid(laid)), fault) << laid;
  }
}

TEST(Scoring, CountsLaidAndTakenLettersAndNeverGoesBelowNought) {
  const Position position = CatPosition();
  const Move move = ScoreMove(position, Laid("6.4.S.6.5.O.6.6.B"));
  EXPECT_THAT(move.words, UnorderedElementsAre("SOB", "CATS"));

  const Position next = AfterMove(position, move, WordList::For("en_US"), {1});
  // Three letters laid and the three of the cat taken make 10 + 6 = 16. The other side loses those
  // three from its 2 and stops at 0.
  EXPECT_THAT(next.scores, ElementsAre(16, 0));
  EXPECT_THAT(next.stars, ElementsAre(3, 3));
  EXPECT_EQ(next.board.OwnerAt(3, 4), 0);
  EXPECT_TRUE(next.rack.starts_with("EAT"));
}

TEST(Scoring, AVortexCashesTheMoversStarsAndClearsTheBoard) {
  const Position position = CatPosition();
  // From the star at (0, 4) to the vortex at (0, 7).
  const Move move = ScoreMove(position, Laid("0.4.B.0.5.O.0.6.A.0.7.T"));
  const Position next = AfterMove(position, move, WordList::For("en_US"), {1});
  // Ten points, four letters laid, two stars held and one star covered make 17. The other side
  // keeps its 2 points but loses its stars unpaid. The move does not touch the cat, so this relies
  // on ScoreMove and AfterMove not checking placement.
  EXPECT_THAT(next.scores, ElementsAre(10 + 4 + 2 + 1, 2));
  EXPECT_THAT(next.stars, ElementsAre(0, 0));
  EXPECT_EQ(next.board, Board());
}

/// Tries every ordering of the rack from every cell, which is slow and plainly right.
void TryAll(const WordList& words, const Position& position, Tile at, bool across, Tiles laid,
            std::set<std::string>& found) {
  const auto step = [&] { ++(across ? at.x : at.y); };
  while (position.board.LetterAt(at.x, at.y)) step();
  if (!board_layout::Contains(at.x, at.y)) return;
  laid.push_back(at);
  step();
  for (const char letter : position.rack) {
    laid.back().letter = letter;
    if (!RackWithout(position.rack, laid)) continue;
    // A refused placement is not recorded but still extended below, since a later tile may connect
    // it or complete the word.
    if (!CheckPlacement(position.board, laid) &&
        std::ranges::all_of(ScoreMove(position, laid).words,
                            [&](const std::string& word) { return words.Contains(word); })) {
      found.insert(FormatTiles(laid));
    }
    TryAll(words, position, at, across, laid, found);
  }
}

TEST(MoveSearch, FindsExactlyTheLegalMovesEachOnce) {
  const WordList& words = WordList::For("en_US");
  Position position = OpeningPosition(words, {7});
  for (int turn = 0; turn < 8; ++turn) {
    Position small = position;
    small.rack.resize(4);
    std::set<std::string> expected;
    // Cells 0 to 80 run across and 81 to 161 down: cell 100 starts at x 1, y 2 and goes down. The
    // rack is cut to four letters to keep this affordable.
    for (int cell = 0; cell < 2 * 81; ++cell) {
      TryAll(words, small, {cell % 9, cell / 9 % 9}, cell < 81, {}, expected);
    }
    std::vector<std::string> found;
    for (const Move& move : FindMoves(words, small)) found.push_back(FormatTiles(move.tiles));
    // Sorted but not stripped of duplicates, so a move found twice fails against the set.
    std::ranges::sort(found);
    EXPECT_THAT(found, testing::ElementsAreArray(expected)) << position.board.Text();
    position = AfterMove(position, ChooseMove(words, position, 3, {turn}).value(), words, {turn});
  }
}

TEST(MoveSearch, AcceptsButNeverChoosesAnOffensiveWord) {
  const WordList words({"DARN", "DARNS", "AN"}, "DARN*");
  // The pattern covers DARN and DARNS, so the best move falls to AN although DARNS heads the moves
  // found.
  const Position position{.rack = "DARNSX"};
  EXPECT_THAT(FindMoves(words, position).front().words, ElementsAre("DARNS"));
  EXPECT_THAT(BestMove(words, position).value().words, ElementsAre("AN"));
}

TEST(MoveSearch, AHigherLevelBeatsALowerOne) {
  const WordList& words = WordList::For("en_US");
  for (const auto levels : {std::array{1, 5}, std::array{5, 9}}) {
    int upsets = 0;
    for (int game = 0; game < 20; ++game) {
      Position position = OpeningPosition(words, {game});
      for (int turn = 0; !position.IsWon(); ++turn) {
        const auto move = ChooseMove(words, position, levels[position.active], {game, turn});
        position = move ? AfterMove(position, *move, words, {turn, game})
                        : AfterPass(position, words, {turn, game});
      }
      // The lower level sits in seat 0, so a win for that seat is an upset; a draw is not. Up to 4
      // in 20 games are allowed, as chance plays a part.
      upsets += position.scores[0] > position.scores[1];
    }
    EXPECT_LE(upsets, 4) << levels[0];
  }
}

}  // namespace
}  // namespace tavlin::test
