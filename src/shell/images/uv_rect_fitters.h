#pragma once

#include "engine/scene/component.h"

// These keep the texture of a stretching `Picture` undistorted when its size changes.

namespace tavlin {

/// Shows the middle of the texture.
class UVRectMaintainRatio : public Component {
  Q_OBJECT

 public:
  void Recalculate();

 protected:
  void OnSizeChanged() override { Recalculate(); }
};

/// Repeats the texture downwards at the picture's width.
class UVRectExpendHeight : public Component {
  Q_OBJECT
  /// Puts a whole tile at the top rather than at the bottom.
  Q_PROPERTY(bool invertY MEMBER invertY_)

 public:
  void Recalculate();

 protected:
  void OnSizeChanged() override { Recalculate(); }

 private:
  bool invertY_ = true;
};

}  // namespace tavlin
