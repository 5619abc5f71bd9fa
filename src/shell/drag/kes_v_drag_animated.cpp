/*
 * Lets a vertical drag scrub a clip, and halts the animator when stepNb_ changes. OnBeginDrag
 * takes over at the point the clip has reached, OnDrag scrubs until a step ends the drag, and
 * AnimRecovery sets the clip running again until FreezeAtStep stops it.
 */
#include "shell/drag/kes_v_drag_animated.h"

#include "engine/core/log.h"

namespace tavlin {

TAVLIN_QML_TYPE(KesVDragAnimated)

void KesVDragAnimated::AnimRecovery(QPointF position) {
  animator_->SetSpeed(1);
  if (Release(position)) return;
  state_ = animator_->CurrentState().name;
  // The clip now runs the other way, and the next OnBeginDrag compares its own direction with this
  // one.
  dir_ = -dir_;
}

void KesVDragAnimated::OnBeginDrag(PointerEvent& event) {
  const int previous_dir = dir_;
  // Read before Begin, whose change of a boolean can lead to another state.
  const AnimatorStateInfo before = animator_->CurrentState();
  if (!Begin(event)) return;

  animator_->Evaluate(0);
  state_ = animator_->CurrentState().name;
  posrelAnim_ = std::clamp(before.normalizedTime, 0.0, 1.0);
  // The drag has turned to the opposite clip, so a time of 0.3 becomes 0.7. The flag lets OnDrag
  // pass over one change of stepNb_, and it is used up only when such a change is found.
  if (state_ != before.name && dir_ != previous_dir) {
    mustNotStopNextStep_ = true;
    posrelAnim_ = 1 - posrelAnim_;
  }
  animator_->Play(state_, 0, posrelAnim_);
  animator_->SetSpeed(0);
}

void KesVDragAnimated::OnDrag(PointerEvent& event) {
  if (FreezeAtStep() && !std::exchange(mustNotStopNextStep_, false)) {
    event.dragging = false;
    event.pointerDrag = nullptr;
    return OnEndDrag(event);
  }
  Scrub(event);
}

void KesVDragAnimated::OnEndDrag(PointerEvent& event) {
  if (std::exchange(hadBegin_, false) && dir_ != 0) AnimRecovery(event.position);
}

void KesVDragAnimated::Awake() {
  stepNb_ = stepNbLast_ = 0;
  dir_ = -1;
  animator_->SetSpeed(0);
  state_ = animator_->CurrentState().name;
}

bool KesVDragAnimated::FreezeAtStep() {
  const double difference = stepNb_ - std::exchange(stepNbLast_, stepNb_);
  if (difference == 0) return false;
  Log::Error("+++ update, freeze step diff +++ : {0} / {1}", stepNb_, difference);
  animator_->SetSpeed(0);
  return true;
}

}  // namespace tavlin

#include "moc_kes_v_drag_animated.cpp"
