#pragma once

#include "shell/drag/drag_animated.h"

namespace tavlin {

/// A horizontal drag scrubs an animator's state, such as a row that slides open.
class KesHDragAnimated : public DragAnimated {
  Q_OBJECT
  Q_PROPERTY(tavlin::DragWay* toGoRight READ ToGoRight CONSTANT)
  Q_PROPERTY(tavlin::DragWay* toGoLeft READ ToGoLeft CONSTANT)

 public:
  KesHDragAnimated() : DragAnimated(Qt::Horizontal) {}

  DragWay* ToGoRight() { return &forward_; }
  DragWay* ToGoLeft() { return &backward_; }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override { Scrub(event); }
  void OnEndDrag(PointerEvent& event) override;

  /// Raised by a release that completes a move, and named after the side that it uncovers or
  /// covers.
  Event<> openRight;
  Event<> closeRight;
  Event<> openLeft;
  Event<> closeLeft;
};

}  // namespace tavlin
