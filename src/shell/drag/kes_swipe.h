#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tavlin {

/// Content that is swiped sideways and then springs to the left or the right limit. The limits are
/// world positions for the content's pivot. A vertical drag goes to the ancestors.
class KesSwipe : public Component, public IDragHandler {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rtDraggableContent MEMBER content_)
  /// Their left and their right edge are the limits.
  Q_PROPERTY(QQuickItem* rtLimitLeft MEMBER rtLimitLeft_)
  Q_PROPERTY(QQuickItem* rtLimitRight MEMBER rtLimitRight_)
  Q_PROPERTY(double elasticity MEMBER elasticity_)
  /// The fractions of the way at which a release to that side carries on.
  Q_PROPERTY(double percToGoLeft MEMBER percToGoLeft_)
  Q_PROPERTY(double percToGoRight MEMBER percToGoRight_)
  Q_PROPERTY(double distToStop MEMBER distToStop_)

 public:
  void SetInstantlyIn(QPointF anchoredPosition);
  Q_INVOKABLE void SetManuallyGoLeft() { move_ = Move::kLeft; }
  Q_INVOKABLE void SetManuallyGoRight() { move_ = Move::kRight; }

  /// Measured each time, since the row that it is in can move and resize.
  double LimitLeft() const;
  double LimitRight() const;

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Event<> OnLeftIsReached;
  Event<> OnRightIsReached;

 protected:
  void Update() override;

 private:
  enum class Move { kNone, kLeft, kRight };

  double X() const;
  void SetX(double x);

  SceneObject* content_ = nullptr;
  SceneObject* rtLimitLeft_ = nullptr;
  SceneObject* rtLimitRight_ = nullptr;
  double elasticity_ = 0.1;
  double percToGoLeft_ = 0.5;
  double percToGoRight_ = 0.5;
  double distToStop_ = 1;
  double velocity_ = 0;
  Move move_ = Move::kNone;
  bool isDragBegined_ = false;
};

}  // namespace tavlin
