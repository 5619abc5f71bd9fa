#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Shows its object only after a delay, so that quick requests do not make the screen flicker.
class SpinnerController : public Component {
  Q_OBJECT

 public:
  /// True while the delay runs, too.
  bool Active() const;
  /// A second activation during the delay shows it at once.
  void SetActive(bool active);
  void ForceActivation();

 private:
  RoutineHandle activation_;
};

}  // namespace tavlin
