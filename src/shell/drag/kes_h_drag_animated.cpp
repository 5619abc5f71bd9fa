/*
 * Holds an animator at the start of the clip that a horizontal drag selects, lets the drag scrub
 * it, and at the release sets the speed back to 1 and raises the event of a completed move.
 */
#include "shell/drag/kes_h_drag_animated.h"

namespace tavlin {

TAVLIN_QML_TYPE(KesHDragAnimated)

void KesHDragAnimated::OnBeginDrag(PointerEvent& event) {
  // The direction outlives a drag. Without this reset, a start that picks no way would go on with
  // the old one.
  dir_ = 0;
  if (!Begin(event) || dir_ == 0) return;
  posrelAnim_ = 0;
  animator_->Evaluate(0);
  state_ = animator_->CurrentState().name;
  animator_->Play(state_);
  animator_->SetSpeed(0);
}

void KesHDragAnimated::OnEndDrag(PointerEvent& event) {
  if (!std::exchange(hadBegin_, false) || dir_ == 0) return;
  animator_->SetSpeed(1);
  if (!Release(event.position)) return;
  if (dir_ > 0) {
    (forward_.value ? openLeft : closeRight)();
  } else {
    (backward_.value ? openRight : closeLeft)();
  }
}

}  // namespace tavlin

#include "moc_kes_h_drag_animated.cpp"
