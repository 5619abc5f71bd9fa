/*
 * Deals letters and carries a position through a move or a pass. The position and the dice come in
 * by value, so the caller's own stay as they were and the same arguments give the same result.
 */
#include "local_server/rules/turns.h"

#include <algorithm>
#include <numeric>

#include "local_server/rules/move_search.h"
#include "local_server/words/spelling.h"

namespace tavlin::server {
namespace {

constexpr int kMostOfAKind = kRackSize - 2;  // Of vowels or of consonants.
constexpr int kMostOfALetter = 2;

char DrawLetter(const std::string& rack, const WordList& words, Dice& dice) {
  const auto vowels = std::ranges::count_if(rack, IsVowel);
  std::array<int, 26> weights = words.LetterCounts();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto of_its_kind = IsVowel(letter) ? vowels : std::ssize(rack) - vowels;
    // Four of a kind at most in a rack of six leaves room for at least two vowels and two
    // consonants.
    if (of_its_kind >= kMostOfAKind || std::ranges::count(rack, letter) >= kMostOfALetter) {
      weights[letter - 'A'] = 0;
    }
  }
  // Running sums turn weights 3, 0, 2 into 3, 3, 5: rolls 0 to 2 pick the first letter, 3 and 4
  // the third, and a weight of 0 is never picked. The sum must be above 0, as the roll divides by
  // it.
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const auto drawn = std::ranges::upper_bound(weights, dice.Below(weights.back()));
  return static_cast<char>('A' + (drawn - weights.begin()));
}

void Refill(std::string& rack, const WordList& words, Dice& dice) {
  while (rack.size() < kRackSize) rack += DrawLetter(rack, words, dice);
}

}  // namespace

Position OpeningPosition(const WordList& words, Dice dice) {
  constexpr int kEasyWordLength = 4;
  Position position;
  // The dice run on between tries, so each deals a new rack. The word list must allow a move of 4
  // points, or this never ends.
  for (std::optional<Move> best; !best || best->points < kEasyWordLength;) {
    position.rack.clear();
    Refill(position.rack, words, dice);
    best = BestMove(words, position);
  }
  return position;
}

Position AfterMove(Position position, const Move& move, const WordList& words, Dice dice) {
  const int seat = position.active;
  const int other = 1 - seat;
  for (const Tile& tile : move.tiles) position.board.Put(tile, seat);
  // Laying the same letter again only changes its owner.
  for (const Tile& tile : move.taken) position.board.Put(tile, seat);
  position.scores[seat] += move.points;
  // A score stops at 0: with 2 points, losing three letters costs 2.
  position.scores[other] -= std::min(position.scores[other], static_cast<int>(move.taken.size()));
  position.stars[seat] += static_cast<int>(move.stars.size());
  if (move.vortex) {
    position.stars = {};
    // The winning word stays on show.
    if (!position.IsWon()) position.board = {};
  }
  // Throws when the rack lacks one of the letters.
  position.rack = RackWithout(position.rack, move.tiles).value();
  Refill(position.rack, words, dice);
  position.passes = 0;
  position.active = other;
  return position;
}

Position AfterPass(Position position, const WordList& words, Dice dice) {
  ++position.passes;
  // The third pass in a row replaces the rack again, as well as clearing the board.
  if (position.passes >= kPassesToResetRack) position.rack = OpeningPosition(words, dice).rack;
  if (position.passes == kPassesToResetBoard) {
    position.board = {};
    position.passes = 0;
  }
  position.active = 1 - position.active;
  return position;
}

}  // namespace tavlin::server
