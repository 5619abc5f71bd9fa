#pragma once

#include "shell/sequencer/anim_behavior.h"

namespace tavlin {

/// A cell's part in the vortex ripple, which reaches it after as many beats as it is away.
class CellAnim : public AnimBehavior {
  Q_OBJECT

 public:
  void AddVortex(bool isLeft, int dist);
  Q_INVOKABLE void DecCounter();
  void Play() override;

 private:
  int counter_ = 0;
};

}  // namespace tavlin
