#include "local_server/rules/move_search.h"

#include <algorithm>
#include <cstdlib>

namespace tavlin::server {
namespace {

/// Finds the moves whose main word runs along one row or column, by growing words from each cell
/// where one can start and following only the letters that the word list can go on with.
class LineSearch {
 public:
  LineSearch(const WordList& words, const Position& position, bool across, int line,
             std::vector<Move>& found)
      : words_(words), position_(position), across_(across), line_(line), found_(found) {
    for (const char letter : position.rack) ++rack_.at(letter - 'A');
  }

  void Run() {
    int last_connecting = -1;
    for (int at = 0; at < Board::kSize; ++at) {
      if (LetterAt(at)) continue;
      crossings_[at] = CrossingAt(at);
      if (crossings_[at].connects) last_connecting = at;
    }
    for (int start = 0; start <= last_connecting; ++start) {
      if (!LetterAt(start - 1)) Extend(start, words_.Root(), false);
    }
  }

 private:
  /// What the other direction asks of an empty cell.
  struct Crossing {
    bool connects = false;
    bool forms_word = false;
    uint32_t allowed_letters = ~0U;
  };

  Tile TileAt(int at, char letter) const {
    return across_ ? Tile{at, line_, letter} : Tile{line_, at, letter};
  }

  char LetterAt(int at, int aside = 0) const {
    return across_ ? position_.board.LetterAt(at, line_ + aside)
                   : position_.board.LetterAt(line_ + aside, at);
  }

  Crossing CrossingAt(int at) const {
    std::string word = "?";
    for (int aside = -1; LetterAt(at, aside); --aside) word.insert(0, 1, LetterAt(at, aside));
    const size_t slot = word.size() - 1;
    for (int aside = 1; LetterAt(at, aside); ++aside) word += LetterAt(at, aside);

    const Tile cell = TileAt(at, 0);
    Crossing crossing{position_.board.Connects(cell.x, cell.y), word.size() > 1};
    if (!crossing.forms_word) return crossing;
    for (const char letter : position_.rack) {
      word[slot] = letter;
      if (!words_.Contains(word)) crossing.allowed_letters &= ~(1U << (letter - 'A'));
    }
    return crossing;
  }

  void Extend(int at, const WordList::Prefix& prefix, bool connected) {
    if (const char fixed = LetterAt(at)) {
      if (const auto* next = words_.Next(prefix, fixed)) Extend(at + 1, *next, connected);
      return;
    }
    if (connected && prefix.is_word && !FoundAcross())
      found_.push_back(ScoreMove(position_, laid_));
    if (at == Board::kSize) return;

    const Crossing& crossing = crossings_[at];
    for (uint32_t open = prefix.next_letters & crossing.allowed_letters; open; open &= open - 1) {
      const int index = std::countr_zero(open);
      if (rack_[index] == 0) continue;
      const char letter = static_cast<char>('A' + index);
      --rack_[index];
      laid_.push_back(TileAt(at, letter));
      Extend(at + 1, *words_.Next(prefix, letter), connected || crossing.connects);
      laid_.pop_back();
      ++rack_[index];
    }
  }

  /// A single tile that forms a word each way turns up in its row and again in its column.
  bool FoundAcross() const {
    return !across_ && laid_.size() == 1 && crossings_[laid_[0].y].forms_word;
  }

  const WordList& words_;
  const Position& position_;
  const bool across_;
  const int line_;
  std::vector<Move>& found_;
  std::array<Crossing, Board::kSize> crossings_;
  std::array<int, 26> rack_{};
  Tiles laid_;
};

/// How far a move shifts the game: the points won, the points the opponent loses, and the stars
/// at half a point each, since they count only at a vortex.
int Strength(const Position& position, const Move& move) {
  constexpr int kWinningBonus = 40;
  const int other = 1 - position.active;
  const int lost = std::min(position.scores[other], static_cast<int>(move.taken.size()));
  const int stars = move.vortex ? position.stars[other] : static_cast<int>(move.stars.size());
  const bool wins = position.scores[position.active] + move.points >= kWinningScore;
  return 2 * (move.points + lost) + stars + (wins ? kWinningBonus : 0);
}

}  // namespace

std::vector<Move> FindMoves(const WordList& words, const Position& position) {
  std::vector<Move> moves;
  for (const bool across : {true, false}) {
    for (int line = 0; line < Board::kSize; ++line) {
      LineSearch(words, position, across, line, moves).Run();
    }
  }
  std::ranges::stable_sort(moves, std::greater{}, &Move::points);
  return moves;
}

std::optional<Move> ChooseMove(const WordList& words, const Position& position, int level,
                               Dice dice) {
  std::vector<Move> moves = FindMoves(words, position);
  std::erase_if(moves, [&](const Move& move) {
    return std::ranges::any_of(move.words, [&](auto& word) { return words.IsOffensive(word); });
  });
  if (moves.empty()) return std::nullopt;

  // A beginner aims at about a third of what the position offers, the top level at all of it.
  const auto strength = [&](const Move& move) { return Strength(position, move); };
  const int percent = std::min(100, 20 + 9 * level + dice.Below(15));
  const int aim = strength(*std::ranges::max_element(moves, {}, strength)) * percent / 100;
  const auto miss = [&](const Move& move) { return std::abs(strength(move) - aim); };
  const int nearest = miss(*std::ranges::min_element(moves, {}, miss));
  std::erase_if(moves, [&](const Move& move) { return miss(move) > nearest; });
  return dice.OneOf(moves);
}

std::optional<Move> BestMove(const WordList& words, const Position& position) {
  return ChooseMove(words, position, kTopLevel, Dice{0});
}

}  // namespace tavlin::server
