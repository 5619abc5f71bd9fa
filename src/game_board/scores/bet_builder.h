#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Shows what the game pays to its winner, and hides its object when that is nothing.
class BetBuilder : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* gainText MEMBER gainText_)

 public:
  void SetGain(int value);

 private:
  Label* gainText_ = nullptr;
};

}  // namespace tavlin
