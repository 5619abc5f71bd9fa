/*
 * Scrolls by moving the content, whose negated position is the offset itself. Pointer handlers set
 * that offset directly, and LateUpdate does the rest once a frame: it measures the speed during a
 * drag, lets the content coast or spring back afterwards, and reports changes. Both axes go
 * through the same steps, and SetOffset leaves out the one that is switched off.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

constexpr double kSpringTime = 0.1;
/// The part of its speed that a fling keeps after a second.
constexpr double kDeceleration = 0.135;
// In units per second; a slower fling stops, since decay alone would never bring it to zero.
constexpr double kRestingSpeed = 8;

/// A pull past the end moves the content less and less.
double Stretch(double pull, double view_size) {
  if (view_size <= 0) return 0;
  // In a view of 500, a pull of 100 shows as about 50, and no pull reaches the full 500.
  return std::copysign((1 - 1 / (std::abs(pull) * 0.55 / view_size + 1)) * view_size, pull);
}

/// Content that fits counts as at its start, or at its end while it is pushed that way.
double Fraction(double offset, double range) { return range > 0 ? offset / range : offset > 0; }

}  // namespace

TAVLIN_QML_TYPE(ScrollRect)

double SmoothDamp(double current, double target, double& velocity, double smooth_time,
                  double delta_time) {
  // This is the exact solution of the spring's motion, not a step-by-step estimate, so long and
  // short frames lead along the same curve.
  const double omega = 2 / std::max(smooth_time, 1e-4);
  const double decay = std::exp(-omega * delta_time);
  const double distance = current - target;
  const double push = (velocity + omega * distance) * delta_time;
  velocity = (velocity - omega * push) * decay;
  return target + (distance + push) * decay;
}

void ScrollRect::SetContent(SceneObject* content) {
  content_ = content;
  if (content) RectTransform::Of(content).MeasureFrom({0, 1});
}

QPointF ScrollRect::offset() const { return content_ ? -content_->position() : QPointF(); }

void ScrollRect::SetOffset(QPointF offset) {
  if (!content_) return;
  if (horizontal) content_->setX(-offset.x());
  if (vertical) content_->setY(-offset.y());
}

QPointF ScrollRect::range() const {
  if (!content_) return {};
  // Content smaller than the view gets a range of 0, never a negative one, which std::clamp could
  // not take as its upper bound.
  const QSizeF excess = (content_->size() - object()->size()).expandedTo({0, 0});
  return {excess.width(), excess.height()};
}

QPointF ScrollRect::normalizedPosition() const {
  return {Fraction(offset().x(), range().x()), 1 - Fraction(offset().y(), range().y())};
}

void ScrollRect::SetNormalizedPosition(QPointF position) {
  StopMovement();
  SetOffset({position.x() * range().x(), (1 - position.y()) * range().y()});
}

void ScrollRect::SetVerticalNormalizedPosition(double y) {
  SetNormalizedPosition({normalizedPosition().x(), y});
}

void ScrollRect::Reveal(const SceneObject* target) {
  const QRectF area = target->mapRectToItem(content_, target->boundingRect());
  // The offset at which the target's lower right corner just comes into view. With a view 100 high
  // at offset 0, a target from 250 to 290 scrolls it to 190. If the target is larger than the
  // view, its top left corner wins.
  const QPointF least = area.bottomRight() - QPointF(object()->width(), object()->height());
  StopMovement();
  SetOffset(Clamped({std::min(std::max(offset().x(), least.x()), area.left()),
                     std::min(std::max(offset().y(), least.y()), area.top())}));
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  dragging_ = true;
  drag_origin_ = FromWorld(object(), event.position);
  offset_at_drag_ = offset();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (!dragging_) return;
  // Reckoned from the start of the drag, not from the current offset, which may already be
  // stretched and would be stretched again.
  const QPointF wanted = offset_at_drag_ + drag_origin_ - FromWorld(object(), event.position);
  const QPointF pull = elastic ? wanted - Clamped(wanted) : QPointF();
  SetOffset(Clamped(wanted) +
            QPointF(Stretch(pull.x(), object()->width()), Stretch(pull.y(), object()->height())));
}

void ScrollRect::OnScroll(PointerEvent& event) {
  const QPointF turn = event.scrollDelta;
  StopMovement();
  // Without vertical scrolling, both wheel directions move the content sideways.
  SetOffset(Clamped(offset() - (vertical ? turn : QPointF(turn.x() + turn.y(), 0))));
}

void ScrollRect::LateUpdate() {
  const double delta_time = Time::DeltaTime();
  if (!content_ || delta_time <= 0) return;

  if (dragging_) {
    const QPointF latest = inertia ? (offset() - last_offset_) / delta_time : QPointF();
    // Blends over about a tenth of a second, so one uneven frame does not decide the fling, and a
    // pointer held still before release lets the speed fade. The cap keeps a long frame from
    // overshooting the latest value.
    velocity_ += (latest - velocity_) * std::min(1.0, delta_time * 10);
  } else {
    QPointF moved = offset();
    if (horizontal) Coast(moved.rx(), velocity_.rx(), range().x(), delta_time);
    if (vertical) Coast(moved.ry(), velocity_.ry(), range().y(), delta_time);
    SetOffset(moved);
  }

  // Comes before the early return below, because a drag held still needs further frames for its
  // speed to fade.
  if (dragging_ || !velocity_.isNull() || offset() != Clamped(offset()))
    FrameLoop::Instance().Wake();
  if (offset() == last_offset_ && range() == last_range_) return;
  // Stored before the handlers run, so an offset they set counts as a new change in the next
  // LateUpdate.
  last_offset_ = offset();
  last_range_ = range();
  emit valueChanged(normalizedPosition());
  OnValueChanged(normalizedPosition());
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

QPointF ScrollRect::Clamped(QPointF offset) const {
  return {std::clamp(offset.x(), 0.0, range().x()), std::clamp(offset.y(), 0.0, range().y())};
}

void ScrollRect::Coast(double& offset, double& velocity, double range, double delta_time) const {
  const double rest = std::clamp(offset, 0.0, range);
  if (offset == rest) {
    // The power makes the decay independent of the frame rate: 1000 falls to about 367 after half
    // a second and 135 after one.
    velocity *= std::pow(kDeceleration, delta_time);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    offset += velocity * delta_time;
    if (!elastic) offset = std::clamp(offset, 0.0, range);
    return;
  }
  offset = SmoothDamp(offset, rest, velocity, kSpringTime, delta_time);
  // Snapping over the last half unit ends the spring, which would otherwise only approach its
  // target and keep waking the loop.
  if (!elastic || std::abs(offset - rest) < 0.5) {
    offset = rest;
    velocity = 0;
  }
}

}  // namespace tavlin

#include "moc_scroll_rect.cpp"
