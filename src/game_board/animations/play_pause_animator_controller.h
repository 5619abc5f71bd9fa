#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Tells the animator of a play and pause button which of the two it stands for.
class PlayPauseAnimatorController : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void SetInOn(bool isOn);
};

}  // namespace tavlin
