/*
 * Locates a refused word by trying it through each letter just placed, across first and then down.
 * It also gives access to the single record of the last refusal.
 */
#include "game_board/game_data/refused_word.h"

#include "engine/core/global.h"

namespace tavlin {

std::vector<QPoint> TestWord(const QString& word, QPoint start, bool isHorizontal,
                             const TextAt& text_at) {
  const QPoint step = isHorizontal ? QPoint(1, 0) : QPoint(0, 1);
  // A letter just before the start means a longer word, so CAT is not found inside SCAT.
  if (!text_at(start - step).isEmpty()) return {};

  std::vector<QPoint> cells;
  QPoint cell = start;
  for (const QChar character : word) {
    if (!text_at(cell).startsWith(character)) return {};
    cells.push_back(cell);
    cell += step;
  }
  if (!text_at(cell).isEmpty()) return {};
  return cells;
}

std::vector<QPoint> FindRefusedWord(const QString& word, const std::vector<dto::LetterDto>& placed,
                                    const TextAt& text_at) {
  for (const auto& letter : placed) {
    for (int at = 0; at < word.size(); ++at) {
      if (!QStringView(word).sliced(at).startsWith(letter.character)) continue;
      // Steps back by the letter's place in the word: with `at` 2 and x 7, the word starts at x 5.
      auto cells = TestWord(word, {letter.x - at, letter.y}, /*isHorizontal=*/true, text_at);
      if (cells.empty()) {
        cells = TestWord(word, {letter.x, letter.y - at}, /*isHorizontal=*/false, text_at);
      }
      if (!cells.empty()) return cells;
    }
  }
  return {};
}

Refusal& LastRefusal() { return Global<Refusal>(); }

}  // namespace tavlin
