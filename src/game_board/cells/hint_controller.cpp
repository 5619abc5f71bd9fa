/*
 * Grows a half transparent marker from nothing to full size after a delay, and shrinks it again
 * before destroying it.
 */
#include "game_board/cells/hint_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(HintController)

void HintController::Show(QColor color, double delay) {
  color.setAlphaF(0.5);
  SetColor(coloredImage_, color);
  Tween::Property(object(), "scale", 1.0, 0.5).SetDelay(delay).SetEase(QEasingCurve::InQuart);
}

void HintController::Hide() {
  // Stops a growth that is running or still delayed, which would work against the shrinking.
  Tween::KillAll(object());
  Tween::Property(object(), "scale", 0.0, 0.3)
      .SetEase(QEasingCurve::OutQuart)
      .OnComplete(Weak(this, [this] { Destroy(object()); }));
}

}  // namespace tavlin

#include "moc_hint_controller.cpp"
