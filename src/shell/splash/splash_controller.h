#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Shrinks the splash's bar as the start-up advances, and fades the splash out at its end.
class SplashController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* slider MEMBER slider_)
  Q_PROPERTY(QQuickItem* content MEMBER content_)

 public:
  void SetNbSteps(int nbSteps) { reduce_ = 1.0 / nbSteps; }
  /// Takes one step off the bar, or with `totalReduce` all of it and then the splash itself.
  void SliderReducee(std::function<void()> callback = {}, bool totalReduce = false);

 private:
  void FadeOut(std::function<void()> callback);

  SceneObject* slider_ = nullptr;
  SceneObject* content_ = nullptr;
  double currentSliderScale_ = 1;
  double reduce_ = 1;
};

}  // namespace tavlin
