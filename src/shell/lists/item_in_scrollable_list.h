#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// The base of a row of a `ScrollableList`. Its cheap data is applied when it is first seen, and
/// its pictures only once it has stayed in view for a moment, so that a fling loads none.
class ItemInScrollableList : public Component {
  Q_OBJECT
  /// The row's content, which is active only while the row is in view.
  Q_PROPERTY(QQuickItem* rootActivation MEMBER rootActivation)
  Q_PROPERTY(double applyDataDelay MEMBER applyDataDelay)

 public:
  virtual void OnVisible();
  virtual void OnInvisible();
  void ForceDelayedToLoad();

  SceneObject* rootActivation = nullptr;
  double applyDataDelay = 0.2;

 protected:
  void Awake() override;
  void Update() override;

  /// Each is called at most once in a row's life.
  virtual void ApplyImmediateData() = 0;
  virtual void ApplyDelayedData() = 0;

 private:
  void SetInView(bool in_view);

  double currentApply_ = 0;
  bool immediateDataApplied_ = false;
  bool delayedDataApplied_ = false;
};

}  // namespace tavlin
