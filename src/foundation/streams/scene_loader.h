#pragma once

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "foundation/streams/abstract_controller.h"
#include "foundation/streams/subject_stream.h"

namespace tavlin {

/// A request for a scene.
struct SceneData {
  /// The scene's place in the build's list.
  int idx = 0;
  /// Hears values from 0 to 1; may be empty.
  std::function<void(float)> progress;
};

using ISceneLoaderStream = Stream<SceneData>;

class SceneLoaderStream : public SubjectStream<SceneData> {
 public:
  void Load(const SceneData& scene) { subject().OnNext(scene); }
};

/// Loads each requested scene in place of the one before. Only the latest request hears of its
/// progress.
class SingleSceneLoaderController : public AbstractControllerOf<SingleSceneLoaderController> {
 public:
  /// `scenes` are the paths of the build's scene templates.
  SingleSceneLoaderController(ISceneLoaderStream requests, QStringList scenes)
      : requests_(std::move(requests)), scenes_(std::move(scenes)) {}

 private:
  void InitializeController() override;
  Routine Load(int index, Observer<float> progress);

  ISceneLoaderStream requests_;
  QStringList scenes_;
  WeakRef<SceneObject> loaded_;
};

}  // namespace tavlin
