#pragma once

#include "accounts/statistics/graph/stat_graph_controller.h"

namespace tavlin {

/// After a bar is selected, eases a scroll view along until something is wholly in sight. It waits
/// while the player drags.
class SelectionScrollCorrection : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::StatGraphController* ctrler MEMBER ctrler_)
  Q_PROPERTY(tavlin::ScrollRect* scrollRect MEMBER scrollRect_)
  /// In canvas units.
  Q_PROPERTY(double maxStepPerFrame MEMBER maxStepPerFrame_)

 protected:
  void Awake() override;
  void Update() override;

  /// How far the offset still has to go.
  virtual QPointF Remaining(const SceneObject& bar) const = 0;

  ScrollRect* scrollRect_ = nullptr;

 private:
  StatGraphController* ctrler_ = nullptr;
  double maxStepPerFrame_ = 10;
  /// Null unless a correction is under way.
  WeakRef<SceneObject> bar_;
};

/// Brings the selected bar into the graph's view.
class StatBarInScrollCorrection : public SelectionScrollCorrection {
  Q_OBJECT

  QPointF Remaining(const SceneObject& bar) const override;
};

/// Brings its object, with the selection box open, into the profile's view.
class StatGraphInScrollCorrection : public SelectionScrollCorrection {
  Q_OBJECT
  Q_PROPERTY(double deployedStatGraphHeight MEMBER deployedStatGraphHeight_)

  QPointF Remaining(const SceneObject&) const override;

  double deployedStatGraphHeight_ = 500;
};

}  // namespace tavlin
