#pragma once

#include "engine/ui/scroll_rect.h"

namespace tavlin {

/// Reports at every scroll how much of its object is inside a scroll view that has one axis.
class ScrollRectInclusion : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::ScrollRect* scroller MEMBER scroller_)

 public:
  /// The side of the view beyond which the hidden part lies.
  enum InvisiblePosition { NONE = 0, UP = 1, DOWN = 2, RIGHT = 4, LEFT = 8 };
  Q_ENUM(InvisiblePosition)

  void OnScrolled();

 signals:
  void visible();
  void invisible(tavlin::ScrollRectInclusion::InvisiblePosition position);
  void partialVisible(tavlin::ScrollRectInclusion::InvisiblePosition position);
  /// From 0 to 1, after each of the others.
  void percentVisible(double part);

 protected:
  void Start() override;

 private:
  ScrollRect* scroller_ = nullptr;
};

}  // namespace tavlin
