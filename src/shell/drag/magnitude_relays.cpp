/*
 * Converts pointer moves or a constant into signed magnitudes that shift an animator's normalized
 * time. A force is scaled, measured, bounded and given a sign. MoveBy multiplies a magnitude by
 * the frame time and hands the new position to SetAnimationPos, which replays the current state
 * from there.
 */
#include "shell/drag/magnitude_relays.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"

namespace tavlin {

TAVLIN_QML_TYPE(DragController)
TAVLIN_QML_TYPE(ForceToMagnitudeController)
TAVLIN_QML_TYPE(ApplyContinusMagnitudeOnUpdateController)
TAVLIN_QML_TYPE(AnimatorTimeController)

void ForceToMagnitudeController::SetForce(QPointF force) {
  const double x = force.x() * forceScale_.x();
  const double y = force.y() * forceScale_.y();
  double magnitude = std::hypot(x, y);
  if (clamp_) magnitude = qBound(magnitudeClamp_.x(), magnitude, magnitudeClamp_.y());
  // Turns the angle so that (0, -1) gives 0 and (0, 1) gives -180.
  const double angle = -qRadiansToDegrees(std::atan2(y, x)) - 90;
  // The remainder folds the sum into -180 to 180: a force to the left has the angle -270, which
  // counts as 90 and is still positive when positiveAngle_ is 0.
  const bool positive = std::abs(std::remainder(positiveAngle_ + angle, 360)) <= 90;
  emit applyMagnitude((positive ? 1 : -1) * magnitude * magnitudeRatio_);
}

void ApplyContinusMagnitudeOnUpdateController::SetMagnitudeSign(double relativeToMagnitude) {
  // Only the sign is replaced: 0.5 with an argument of -3 becomes -0.5.
  if (relativeToMagnitude != 0) magnitude_ = std::copysign(magnitude_, relativeToMagnitude);
}

void AnimatorTimeController::SetAnimationPos(double normalizedTime) {
  if (clamp_)
    normalizedTime = qBound(normalizedTimeClamp_.x(), normalizedTime, normalizedTimeClamp_.y());
  auto* animator = GetComponent<Animator>();
  animator->Play(animator->CurrentState().name, 0, normalizedTime);
}

void AnimatorTimeController::MoveBy(double magnitude) {
  SetAnimationPos(GetComponent<Animator>()->CurrentState().normalizedTime +
                  Time::DeltaTime() * magnitude);
}

// At speed 0 the clip does not run on by itself between the positions set here.
void AnimatorTimeController::Start() { GetComponent<Animator>()->SetSpeed(0); }

}  // namespace tavlin

#include "moc_magnitude_relays.cpp"
