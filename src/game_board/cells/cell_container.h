#pragma once

#include "engine/core/weak.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game_board/letters/letter_object.h"

namespace tavlin {

/// A board cell or rack slot as the holder of one tile at most.
class CellContainer : public Component {
  Q_OBJECT

 public:
  /// Holds the tile and makes it fill the cell.
  void AddLetter(LetterObject* letter);
  /// Holds the tile, which its last container lets go of, without moving it.
  virtual void SetLetter(LetterObject* letter);
  virtual void RemoveLetter();
  /// Lets go of the tile and hides it.
  void VortexLetter();

  LetterObject* letter() const { return letter_; }
  bool hasLetter() const { return letter(); }
  /// Null when empty.
  LetterBuilder* containedLetterBuilder() const;
  LetterState* containedLetterState() const;
  LetterAnim* containedLetterAnim() const;

 private:
  WeakRef<LetterObject> letter_;
};

/// A cell whose button works only while no tile covers it.
class SpecialCellContainer : public CellContainer {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)

 public:
  void SetLetter(LetterObject* letter) override;
  void RemoveLetter() override;

 private:
  Button* button_ = nullptr;
};

}  // namespace tavlin
