#pragma once

#include <QString>

#include <vector>

#include "engine/core/weak.h"
#include "game_board/letters/letter_state.h"
#include "game_board/placement/placement.h"
#include "protocol/dto/letters.h"

namespace tavlin {

class RackLettersBuilder;

/// The word being laid: the tiles placed this turn, in order, among the fixed letters. One serves a
/// game screen, whose builders and tiles share it.
class WordManager {
 public:
  explicit WordManager(RackLettersBuilder* rackLettersBuilder);

  // For the tiles, which report their moves.
  void AddLetter(LetterState* letterState);
  void UpdateLetter() { CheckCurrentWordIsValid(); }
  void RemoveLetter(const LetterState* letterState);
  void AddStaticLetter(const LetterState* staticLetter);

  void ResetAll();
  /// Sends the placed tiles back to the rack's free slots, from the left.
  void CancelWord();
  /// Forgets the placed tiles, which stay in their cells until the board is drawn again.
  void AcceptWord();

  void CheckCurrentWordIsValid();
  /// Empty for a move that may be sent.
  QString invalidWordCode() const { return invalidWordCode_; }
  bool CanSendWord() const { return placement_.CanSendWord(); }
  const Placement& placement() const { return placement_; }

  int droppedLettersCount() const { return static_cast<int>(letters_.size()); }
  /// The text of a placed tile, or one of its components; null beyond the last.
  QString GetLetterAt(int idx) const;
  template <typename T>
  T* GetLetterAt(int idx) const {
    const bool placed = idx >= 0 && idx < droppedLettersCount() && letters_[idx];
    return placed ? letters_[idx]->GetComponent<T>() : nullptr;
  }
  /// The tile that ends the word; null when none is placed.
  LetterState* GetLastLetter() const;
  /// "4.4.A.5.4.B": column, row and text of each placed tile.
  QString wordServerData() const;
  std::vector<dto::LetterDto> pendingLetters() const;

 private:
  WeakRef<RackLettersBuilder> rackLettersBuilder_;
  std::vector<WeakRef<LetterState>> letters_;
  Placement placement_;
  QString invalidWordCode_;
};

}  // namespace tavlin
