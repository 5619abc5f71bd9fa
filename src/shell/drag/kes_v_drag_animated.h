#pragma once

#include "shell/drag/drag_animated.h"

namespace tavlin {

/// A vertical drag scrubs an animator's state. After a release the clip runs on until it changes
/// `stepNb`, which it animates itself: the steps of a clip are its resting points.
class KesVDragAnimated : public DragAnimated {
  Q_OBJECT
  Q_PROPERTY(tavlin::DragWay* toGoUp READ ToGoUp CONSTANT)
  Q_PROPERTY(tavlin::DragWay* toGoDown READ ToGoDown CONSTANT)
  Q_PROPERTY(double stepNb MEMBER stepNb_)

 public:
  KesVDragAnimated() : DragAnimated(Qt::Vertical) {}

  DragWay* ToGoUp() { return &forward_; }
  DragWay* ToGoDown() { return &backward_; }

  /// Lets the clip go as a release at that world point would.
  void AnimRecovery(QPointF position);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override { FreezeAtStep(); }

 private:
  /// Returns whether a step was crossed since the last call.
  bool FreezeAtStep();

  double stepNb_ = 0;
  double stepNbLast_ = 0;
  bool mustNotStopNextStep_ = false;
};

}  // namespace tavlin
