/*
 * Moves objects by their anchored position: a panel with a tween for each click, and a background
 * with a small step in each frame.
 */
#include "shell/behaviours/movers.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {

TAVLIN_QML_TYPE(ToggleDownPanelBehavior)
TAVLIN_QML_TYPE(ParallaxAnimation)

void ToggleDownPanelBehavior::OnToggle() {
  RectTransform& rect = RectTransform::Of(object());
  // Measured at each click, so a resized view counts. A container 800 high with a header of 100
  // gives 700.
  const double y = isOnFrom_ ? FindWithTag("ViewContainer")->height() -
                                   RectTransform::Of(header_).sizeDelta().y()
                             : from_;
  Tween::Property(&rect, "anchoredPosition", QPointF(rect.anchoredPosition().x(), y), duration_)
      .SetEase(static_cast<QEasingCurve::Type>(ease_))
      .OnComplete(Weak(button_, [button = button_] { button->SetInteractable(true); }));
  if (arrowToRotate_) {
    Tween::Property(arrowToRotate_, "rotation", isOnFrom_ ? arrowToRotateTo_ : arrowToRotateFrom_,
                    duration_)
        .SetEase(static_cast<QEasingCurve::Type>(arrowToRotateEase_));
  }
  // The tween's completion switches the button on again, so clicks cannot start overlapping
  // slides.
  button_->SetInteractable(false);
  // Flipped only after both tweens have picked their targets by it.
  isOnFrom_ = !isOnFrom_;
}

void ParallaxAnimation::Awake() { startPosition_ = RectTransform::Of(object()).anchoredPosition(); }

void ParallaxAnimation::Update() {
  RectTransform& rect = RectTransform::Of(object());
  const double y = rect.anchoredPosition().y();
  // At a speed of 50, a frame of 0.02 seconds adds 1. The frame after the limit is reached goes
  // back to the exact start and drops any overshoot. The limit must lie above the start's y, or
  // the object stays there.
  rect.SetAnchoredPosition(
      y >= limitY_ ? startPosition_ : QPointF(startPosition_.x(), y + speed_ * Time::DeltaTime()));
}

}  // namespace tavlin

#include "moc_movers.cpp"
