/*
 * Animates the splash's bar from full width to nothing and then hides the splash. Each call of
 * `SliderReducee` lowers the target scale and slides to it; a total one goes straight to 0 and
 * continues in `FadeOut`.
 */
#include "shell/splash/splash_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/rect_transform.h"
#include "foundation/app_globals.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {
namespace {

constexpr double kStepDuration = 0.25;
constexpr double kFadeDuration = 0.5;

}  // namespace

TAVLIN_QML_TYPE(SplashController)

void SplashController::SliderReducee(std::function<void()> callback, bool totalReduce) {
  // After `SetNbSteps(4)` the scale goes 1, 0.75, 0.5, 0.25, 0; a further step stays at 0.
  currentSliderScale_ = totalReduce ? 0 : std::max(0.0, currentSliderScale_ - reduce_);
  Tween::Property(&RectTransform::Of(slider_), "localScale", QPointF(currentSliderScale_, 1),
                  kStepDuration)
      .SetEase(QEasingCurve::InSine)
      .OnComplete([this, totalReduce, callback = std::move(callback)] {
        // The callback is handed on, so it runs after the fade and not after the slide.
        if (totalReduce) return FadeOut(callback);
        if (callback) callback();
      });
}

void SplashController::FadeOut(std::function<void()> callback) {
  // The login screen takes over with an intro of its own.
  const SceneObject* view = TavlinAppRoot::Root()->CurrentView();
  const bool at_once = view && view->objectName() == AppGlobals::LEVEL_LOGIN;
  Tween::Property(content_, "opacity", 0.0, at_once ? 0 : kFadeDuration)
      .SetEase(QEasingCurve::InQuart)
      .OnComplete([this, callback = std::move(callback)] {
        // Runs while the content is transparent but still active.
        if (callback) callback();
        SetActive(content_, false);
      });
}

}  // namespace tavlin

#include "moc_splash_controller.cpp"
