/*
 * Tracks the tiles laid this turn and mirrors their cells into a Placement, which does the
 * geometry. Changes to the laid tiles end in CheckCurrentWordIsValid, which rebuilds the mirror
 * and the stored code. The tiles are held weakly, so one may vanish between two checks. A tile
 * that moves without being added or removed must be reported through UpdateLetter, or the cells go
 * stale.
 */
#include "game_board/placement/word_manager.h"

#include "engine/core/format.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/rack/rack_letters_builder.h"

namespace tavlin {

WordManager::WordManager(RackLettersBuilder* rackLettersBuilder)
    : rackLettersBuilder_(rackLettersBuilder) {
  CheckCurrentWordIsValid();
}

void WordManager::AddLetter(LetterState* letterState) {
  letters_.emplace_back(letterState);
  CheckCurrentWordIsValid();
}

void WordManager::RemoveLetter(const LetterState* letterState) {
  std::erase(letters_, letterState);
  CheckCurrentWordIsValid();
}

void WordManager::AddStaticLetter(const LetterState* staticLetter) {
  // The stored code is not worked out again here; it follows at the next check.
  placement_.fixed.push_back(staticLetter->place());
}

void WordManager::ResetAll() {
  placement_.fixed.clear();
  AcceptWord();
}

void WordManager::CancelWord() {
  // A copy, because AcceptWord empties the list that the loop needs.
  const auto placed = letters_;
  AcceptWord();
  for (LetterState* state : placed) {
    // Looked up anew for each tile, since the one before may have taken a slot. A tile with no
    // free slot is left where it is, though no longer part of the word.
    const int slot = rackLettersBuilder_->GetFreeIndex(true);
    if (!state || slot < 0) continue;
    auto* tile = state->GetComponent<LetterObject>();
    state->ReturnRack(slot);
    rackLettersBuilder_->SetLetterIn(tile, slot, 0);
    tile->letterAnim()->ReturnToRack(tile->container());
  }
}

void WordManager::AcceptWord() {
  letters_.clear();
  CheckCurrentWordIsValid();
}

void WordManager::CheckCurrentWordIsValid() {
  // Dead tiles go first so that `letters_` and `placement_.laid` keep the same length and order:
  // GetLastLetter and pendingLetters use an index from one in the other.
  std::erase_if(letters_, [](const LetterState* letter) { return !letter; });
  placement_.laid.clear();
  for (const LetterState* letter : letters_) placement_.laid.push_back(letter->place());
  invalidWordCode_ = placement_.InvalidWordCode();
}

QString WordManager::GetLetterAt(int idx) const {
  const auto* builder = GetLetterAt<LetterBuilder>(idx);
  return builder ? builder->letter() : QString();
}

LetterState* WordManager::GetLastLetter() const {
  // LastLetterIndex needs at least one cell, hence the test for an empty word.
  return letters_.empty() ? nullptr : letters_[placement_.LastLetterIndex()].get();
}

QString WordManager::wordServerData() const {
  QStringList items;
  for (const auto& letter : pendingLetters()) {
    items << Format("{0}.{1}.{2}", letter.x, letter.y, letter.character);
  }
  return items.join('.');
}

std::vector<dto::LetterDto> WordManager::pendingLetters() const {
  std::vector<dto::LetterDto> letters;
  letters.reserve(placement_.laid.size());
  for (int idx = 0; const QPoint cell : placement_.laid) {
    letters.push_back({GetLetterAt(idx++), cell.x(), cell.y()});
  }
  return letters;
}

}  // namespace tavlin
