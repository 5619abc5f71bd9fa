/*
 * Lets the pointer move content sideways between two limits and then springs it to one of them.
 * OnDrag shifts the content, OnEndDrag chooses the side from the direction and the way covered,
 * and Update glides there and raises that side's event on arrival. The glide's state lives in
 * move_, the target side, and in velocity_, which carries over from frame to frame.
 */
#include "shell/drag/kes_swipe.h"

#include "engine/core/clock.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace tavlin {

TAVLIN_QML_TYPE(KesSwipe)

void KesSwipe::SetInstantlyIn(QPointF anchoredPosition) {
  move_ = Move::kNone;
  RectTransform::Of(content_).SetAnchoredPosition(anchoredPosition);
}

double KesSwipe::LimitLeft() const { return WorldRect(rtLimitLeft_).left(); }
double KesSwipe::LimitRight() const { return WorldRect(rtLimitRight_).right(); }

void KesSwipe::OnInitializePotentialDrag(PointerEvent& event) {
  // A press takes the speed out of a running glide, but the glide itself ends only when a sideways
  // drag begins.
  velocity_ = 0;
  ForwardPotentialDrag(object(), event);
}

void KesSwipe::OnBeginDrag(PointerEvent& event) {
  isDragBegined_ = true;
  const QPointF moved = event.position - event.pressPosition;
  if (std::abs(moved.y()) > std::abs(moved.x())) return ForwardBeginDrag(object(), event);
  // Otherwise Update would go on pulling the content away from the pointer.
  move_ = Move::kNone;
}

void KesSwipe::OnDrag(PointerEvent& event) {
  // Clamped rather than dropped: one quick move of a mouse can cover the whole way.
  SetX(std::max(LimitLeft(), std::min(X() + event.delta.x(), LimitRight())));
}

void KesSwipe::OnEndDrag(PointerEvent& event) {
  if (!std::exchange(isDragBegined_, false)) return;
  const double moved = event.position.x() - event.pressPosition.x();
  const auto mark = [this](double fraction) {
    return std::lerp(LimitLeft(), LimitRight(), fraction);
  };
  // With limits at 0 and 300 and both fractions 0.5, a swipe to the right goes right from 150 on,
  // and a swipe to the left goes left from 150 down. A release with no sideways movement goes
  // left.
  const bool right =
      moved > 0 ? X() >= mark(percToGoRight_) : moved < 0 && X() > mark(percToGoLeft_);
  move_ = right ? Move::kRight : Move::kLeft;
}

void KesSwipe::Update() {
  if (move_ == Move::kNone) return;
  const bool right = move_ == Move::kRight;
  const double target = right ? LimitRight() : LimitLeft();
  const double x = SmoothDamp(X(), target, velocity_, elasticity_, Time::DeltaTime());
  if (std::abs(target - x) >= distToStop_) return SetX(x);
  SetX(target);
  // Cleared before the event is raised, so that a handler can start the next move without having
  // it wiped out.
  move_ = Move::kNone;
  (right ? OnRightIsReached : OnLeftIsReached)();
}

double KesSwipe::X() const { return RectTransform::Of(content_).position().x(); }

void KesSwipe::SetX(double x) {
  RectTransform& rect = RectTransform::Of(content_);
  rect.SetPosition({x, rect.position().y()});
}

}  // namespace tavlin

#include "moc_kes_swipe.cpp"
