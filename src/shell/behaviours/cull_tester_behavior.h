#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Tells a subclass when a graphic comes into or goes out of the clips around it, such as a row of
/// a scroll view. The first test runs at the end of the frame in which it was enabled.
class CullTesterBehavior : public Component {
  Q_OBJECT

 protected:
  virtual SceneObject* GetCullTester() = 0;
  /// Returns whether to go on watching.
  virtual bool OnCullChanged(bool culled) = 0;

  void OnEnable() override;
  void OnDisable() override { watch_.Stop(); }

 private:
  Routine Watch(WeakRef<SceneObject> graphic);

  RoutineHandle watch_;
};

}  // namespace tavlin
