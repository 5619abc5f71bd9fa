#pragma once

#include <QQmlListProperty>

#include "engine/scene/component.h"

namespace tavlin {

/// Keeps the bottom of a screen free for the banner: its own object becomes as tall as the banner,
/// and the lower edges of `rectangles` are lifted by as much. Those must be anchored at the bottom.
class BannerContainerController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QQuickItem> rectangles READ rectangles)

 public:
  explicit BannerContainerController(QList<SceneObject*> rectangles = {})
      : rectangles_(std::move(rectangles)) {}

  QQmlListProperty<QQuickItem> rectangles() { return {this, &rectangles_}; }

 private:
  void Start() override;
  void OnBannerShown(int height_in_pixels);
  void ApplyMargin(double margin);

  QList<SceneObject*> rectangles_;
  float last_bottom_margin_ = 0;
};

}  // namespace tavlin
