/*
 * Maps a drag along one axis to the normalized time of an animator's state. Begin picks the way
 * and sets its boolean, Scrub moves the clip with the pointer, and Release judges the last
 * movement and either keeps the boolean or flips it back. Between Begin and Scrub, state_ must be
 * set to the clip to play, which is left to the subclasses, as is the animator's speed.
 */
#include "shell/drag/drag_animated.h"

#include "engine/scene/rect_transform.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(DragWay)
TAVLIN_QML_ABSTRACT_TYPE(DragAnimated)

bool DragAnimated::IsDragValid(QPointF point) const {
  const QRectF own = WorldRect(object());
  const QPointF fraction((point.x() - own.x()) / own.width(), (point.y() - own.y()) / own.height());
  const auto accepts = [fraction](const DragWay& way) {
    return way.usable() && way.area.contains(fraction);
  };
  return accepts(forward_) || accepts(backward_);
}

bool DragAnimated::Begin(PointerEvent& event) {
  if (!enabled() || !IsDragValid(event.pressPosition)) {
    event.pointerDrag = nullptr;
    return false;
  }
  hadBegin_ = true;
  posLastDrag_ = posLastLastDrag_ = event.pressPosition;
  const double move = Along(event.delta);
  if (const DragWay& way = move > 0 ? forward_ : backward_; move != 0 && way.usable()) {
    animator_->SetBool(way.name, way.value);
    dir_ = move > 0 ? 1 : -1;
  }
  return true;
}

void DragAnimated::Scrub(const PointerEvent& event) {
  const double move = Along(event.delta);
  if (dir_ == 0 || move == 0) return;
  posLastLastDrag_ = std::exchange(posLastDrag_, event.position);
  const double length =
      Along({panelSpeedRef_->width(), panelSpeedRef_->height()}) / dividerOnSpeedRef_;
  // With a panel 400 long and a divider of 2, a move of 50 in the direction of dir_ adds 50 / 200
  // = 0.25, and a move against it takes as much away.
  posrelAnim_ = std::clamp(posrelAnim_ + dir_ * move / length, 0.0, 1.0);
  animator_->Play(state_, 0, posrelAnim_);
}

bool DragAnimated::Release(QPointF position) {
  const DragWay& way = dir_ > 0 ? forward_ : backward_;
  // The release can fall on the last drag position, which would show no direction, so the one
  // before it is the reference.
  const bool completes = dir_ * Along(position - posLastLastDrag_) > 0;
  animator_->SetBool(way.name, completes == way.value);
  if (completes) return true;

  // The returning clip starts where the element stands.
  const double reached = std::min(animator_->CurrentState().normalizedTime, 1.0);
  // Lets the flipped boolean take effect, so that the state read next is the returning one. The
  // time reached has to be read before this. From 0.3, the returning clip starts at 0.7.
  animator_->Evaluate(0);
  animator_->Play(animator_->CurrentState().name, 0, 1 - reached);
  return false;
}

}  // namespace tavlin

#include "moc_drag_animated.cpp"
