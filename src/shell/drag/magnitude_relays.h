#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

// A chain that a template wires up to move an animation by a drag, or at a constant speed.

namespace tavlin {

/// Announces the pointer's last move at each phase of a drag.
class DragController : public Component, public IDragHandler {
  Q_OBJECT

 public:
  void OnBeginDrag(PointerEvent& event) override { emit beginMove(event.delta); }
  void OnDrag(PointerEvent& event) override { emit move(event.delta); }
  void OnEndDrag(PointerEvent& event) override { emit endMove(event.delta); }

 signals:
  void beginMove(QPointF delta);
  void move(QPointF delta);
  void endMove(QPointF delta);
};

/// Turns a force into its length, which is positive within 90 degrees of `positiveAngle` (0 is
/// down).
class ForceToMagnitudeController : public Component {
  Q_OBJECT
  Q_PROPERTY(QPointF forceScale MEMBER forceScale_)
  Q_PROPERTY(bool clamp MEMBER clamp_)
  /// The least and the greatest length.
  Q_PROPERTY(QPointF magnitudeClamp MEMBER magnitudeClamp_)
  Q_PROPERTY(double magnitudeRatio MEMBER magnitudeRatio_)
  Q_PROPERTY(int positiveAngle MEMBER positiveAngle_)

 public:
  Q_INVOKABLE void SetForce(QPointF force);

 signals:
  void applyMagnitude(double magnitude);

 private:
  QPointF forceScale_{1, 1};
  bool clamp_ = true;
  QPointF magnitudeClamp_{0, 1};
  double magnitudeRatio_ = 1;
  int positiveAngle_ = 0;
};

/// Announces a constant in every frame.
class ApplyContinusMagnitudeOnUpdateController : public Component {
  Q_OBJECT
  Q_PROPERTY(double magnitude MEMBER magnitude_)

 public:
  /// 0 changes nothing.
  Q_INVOKABLE void SetMagnitudeSign(double relativeToMagnitude);
  Q_INVOKABLE void Stop() { SetEnabled(false); }

 signals:
  void applyMagnitude(double magnitude);

 protected:
  void Update() override { emit applyMagnitude(magnitude_); }

 private:
  double magnitude_ = 0;
};

/// Takes over the time of the animator on its object.
class AnimatorTimeController : public Component {
  Q_OBJECT
  Q_PROPERTY(bool clamp MEMBER clamp_)
  Q_PROPERTY(QPointF normalizedTimeClamp MEMBER normalizedTimeClamp_)

 public:
  Q_INVOKABLE void SetAnimationPos(double normalizedTime);
  /// By `magnitude` runs of the clip in a second.
  Q_INVOKABLE void MoveBy(double magnitude);

 protected:
  void Start() override;

 private:
  bool clamp_ = false;
  QPointF normalizedTimeClamp_{0, 1};
};

}  // namespace tavlin
