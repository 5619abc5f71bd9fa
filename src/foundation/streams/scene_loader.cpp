#include "foundation/streams/scene_loader.h"

#include "engine/core/format.h"
#include "engine/scene/templates.h"
#include "engine/streams/operators.h"

namespace tavlin {

void SingleSceneLoaderController::InitializeController() {
  const auto load = [this](const SceneData& scene) {
    return Stream<Unit>([this, scene](const Observer<Unit>& observer) {
      StartRoutine(this, Load(scene.idx, observer.Upstream<float>(scene.progress)));
    });
  };
  Listen(Streams::Switch(Streams::ObserveOnMainThread(requests_), load), this, [] {});
}

Routine SingleSceneLoaderController::Load(int index, Observer<float> progress) {
  if (index < 0 || index >= scenes_.size()) throw Error(Format("There is no scene {0}", index));
  progress.OnNext(0);
  co_await NextFrame();
  QQmlComponent* scene = LoadTemplate(scenes_[index]);
  if (!scene) throw Error(Format("There is no template {0}", scenes_[index]));
  Destroy(loaded_);
  loaded_ = Instantiate(scene);
  progress.OnNext(1);
  progress.OnCompleted();
}

}  // namespace tavlin
