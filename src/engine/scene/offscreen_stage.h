#pragma once

#include <QImage>

#include <memory>

#include "engine/scene/scene_object.h"

namespace tavlin {

/// A canvas that no one sees, for drawing a template into a picture. One unit is one pixel, and the
/// components below `root` run as they do on the stage.
class OffscreenStage {
 public:
  explicit OffscreenStage(QSize size);
  ~OffscreenStage();

  SceneObject* root() const { return root_; }
  QImage Render();

 private:
  std::unique_ptr<QQuickWindow> window_;
  WeakRef<SceneObject> root_;
};

}  // namespace tavlin
