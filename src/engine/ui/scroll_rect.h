#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tavlin {

/// Moves `content` inside its own object by drag and wheel, with inertia and an elastic overshoot.
/// It owns the content's x and y; the content's anchored position is measured from the top left,
/// so its y is how far the view has scrolled down, and negative while it is pulled past the top.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* content READ content WRITE SetContent)
  Q_PROPERTY(bool horizontal MEMBER horizontal)
  Q_PROPERTY(bool vertical MEMBER vertical)
  Q_PROPERTY(bool inertia MEMBER inertia)
  Q_PROPERTY(bool elastic MEMBER elastic)

 public:
  SceneObject* content() const { return content_; }
  void SetContent(SceneObject* content);

  /// How far the view is from the content's top left corner, to the right and down.
  QPointF offset() const;
  void SetOffset(QPointF offset);
  /// The largest offset at rest.
  QPointF range() const;
  /// x is 0 at the left; y is 1 at the top and 0 at the bottom. Beyond those during an overshoot.
  QPointF normalizedPosition() const;
  void SetNormalizedPosition(QPointF position);
  void SetVerticalNormalizedPosition(double y);
  /// Scrolls just far enough to show an object of the content.
  void Reveal(const SceneObject* target);

  bool dragging() const { return dragging_; }
  /// The change of the offset in a second.
  QPointF velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { dragging_ = false; }
  void OnScroll(PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;

  /// Raised with the normalised position, at most once a frame, when the offset or range changed.
  Event<QPointF> OnValueChanged;

 signals:
  void valueChanged(QPointF position);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  QPointF Clamped(QPointF offset) const;
  void Coast(double& offset, double& velocity, double range, double delta_time) const;

  WeakRef<SceneObject> content_;
  bool dragging_ = false;
  QPointF drag_origin_;
  QPointF offset_at_drag_;
  QPointF velocity_;
  QPointF last_offset_;
  QPointF last_range_;
};

/// Moves `current` towards `target` like a critically damped spring.
double SmoothDamp(double current, double target, double& velocity, double smooth_time,
                  double delta_time);

}  // namespace tavlin
