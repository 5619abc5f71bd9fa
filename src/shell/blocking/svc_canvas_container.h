#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/services/svc.h"

namespace tavlin {

/// The base of the services that put objects into a tagged container of the canvas. The tag is the
/// "containerTag" of the service's settings asset.
class SvcCanvasContainer : public SvcBase {
 public:
  void OnStart() override;

  /// Blocks or releases the canvas's input in this service's name.
  void BlockRaycaster(bool isActive);

 protected:
  using SvcBase::SvcBase;

  /// Null when the scene has no such object.
  SceneObject* container() const { return container_; }

 private:
  WeakRef<SceneObject> container_;
};

}  // namespace tavlin
