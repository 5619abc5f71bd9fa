#pragma once

#include <QSet>

#include "engine/scene/scene_object.h"

namespace tavlin {

/// Keeps the pointer away from the object tagged "Canvas" for as long as any source asks for it.
class CanvasBlocker {
 public:
  static CanvasBlocker& Instance();

  void BlockRaycaster(bool block, const QString& sourceType);
  bool blockRaycaster() const { return !blocking_sources_.isEmpty(); }

 private:
  WeakRef<SceneObject> canvas_ = FindWithTag("Canvas");
  QSet<QString> blocking_sources_;
};

}  // namespace tavlin
