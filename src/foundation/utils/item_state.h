#pragma once

#include <QPointF>

#include "engine/scene/scene_object.h"

namespace tavlin {

/// The saved placement of a scene object.
struct ItemState {
  ItemState(SceneObject* parent, QPointF position, QPointF scale, float alpha, int depth)
      : parent(parent), position(position), scale(scale), alpha(alpha), depth(depth) {}
  explicit ItemState(QPointF position, QPointF scale = {})
      : ItemState(nullptr, position, scale, 0, 0) {}

  /// Restores the position and the scale only.
  void applyOnItem(SceneObject* item) const;

  WeakRef<SceneObject> parent;
  /// From the parent's pivot to the item's, with y pointing up.
  QPointF position;
  QPointF scale;
  float alpha;
  int depth;
};

}  // namespace tavlin
