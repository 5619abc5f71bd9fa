#pragma once

#include "shell/sequencer/anim_behavior.h"

namespace tavlin {

/// A cell's part in the vortex ripple, which reaches it after as many beats as it is away.
class CellAnim : public AnimBehavior {
  Q_OBJECT

 public:
  /// `takesTile` when the move empties the board: the tile goes with the spin. Otherwise it spins
  /// with its cell and comes back, as a winning word stays on the board.
  void AddVortex(bool isLeft, int dist, bool takesTile);
  Q_INVOKABLE void DecCounter();
  /// The template's spin has turned the cell away.
  Q_INVOKABLE void VortexLetter();
  void Play() override;

 private:
  int counter_ = 0;
  bool takesTile_ = false;
};

}  // namespace tavlin
