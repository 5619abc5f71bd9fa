#pragma once

#include <memory>
#include <vector>

#include "engine/core/weak.h"
#include "shell/sequencer/stackable_animation.h"

namespace tavlin {

/// The steps of a sequence. They start in order, together unless one is exclusive or a barrier, and
/// are retired in order. A step whose object has been destroyed counts as finished.
class AnimStack {
 public:
  void Add(IStackableAnimation* anim);
  void Add(std::unique_ptr<IStackableAnimation> anim);
  bool empty() const { return items_.empty(); }
  bool EndsWithTemporizer() const;

  bool activated() const { return bottom_ >= 0; }
  void Activate();
  /// Stops the steps that were started and drops all of them.
  void Stop();
  void Update();
  void SetSpeedFactor(double factor);

 private:
  struct Item {
    IStackableAnimation* anim;
    WeakRef<QObject> life;
    std::shared_ptr<IStackableAnimation> owned;
  };

  int size() const { return static_cast<int>(items_.size()); }
  /// Null beyond the ends and for a destroyed step.
  IStackableAnimation* At(int index) const;
  void PlayCurrent();
  void PlayPlayableAnim();
  void StopStopableAnim();

  std::vector<Item> items_;
  /// The oldest step that is not retired, and the newest that was started; -1 when idle.
  int bottom_ = -1;
  int top_ = -1;
  double speedFactor_ = 1;
};

}  // namespace tavlin
