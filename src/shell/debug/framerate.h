#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Shows the frame rate in the label of its object, in the internal test build only.
class Framerate : public Component {
  Q_OBJECT
  /// Seconds between two displays.
  Q_PROPERTY(double frequency MEMBER frequency_)
  Q_PROPERTY(int nbDecimal MEMBER nbDecimal_)

 public:
  static QColor ColorOfRate(double rate);

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine Display();

  double frequency_ = 0.5;
  int nbDecimal_ = 1;
  double accum_ = 0;
  int frames_ = 0;
};

}  // namespace tavlin
