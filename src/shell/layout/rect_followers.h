#pragma once

#include "engine/scene/component.h"

// Components that keep one rectangle in step with another.

namespace tavlin {

/// Switches the target's pivot, axis by axis, with whether the content is smaller than its anchors.
class KesUiCenterPivotIfSmaller : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  Q_PROPERTY(QQuickItem* target MEMBER target_)
  Q_PROPERTY(QPointF smallerPivot MEMBER smallerPivot_)
  Q_PROPERTY(QPointF largerPivot MEMBER largerPivot_)

 protected:
  void Update() override;

 private:
  SceneObject* content_ = nullptr;
  SceneObject* target_ = nullptr;
  QPointF smallerPivot_;
  QPointF largerPivot_;
};

/// Asks its layout for the size of another rectangle, or for no room at all.
class KesUiLayoutSizeFromRt : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rtFromTakeSize MEMBER rtFromTakeSize_)
  Q_PROPERTY(bool isIgnoreLayout MEMBER isIgnoreLayout_)

 protected:
  void Update() override;

 private:
  SceneObject* rtFromTakeSize_ = nullptr;
  bool isIgnoreLayout_ = false;
};

/// Places its object exactly as `copyFrom` is placed, whenever that one's size changes.
class CopyRectTransform : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* copyFrom MEMBER copyFrom_)

 protected:
  void Awake() override;

 private:
  void Apply();

  SceneObject* copyFrom_ = nullptr;
};

/// Puts its offsets back after its size, its parent or its children have changed.
class ForceOffsets : public Component {
  Q_OBJECT
  Q_PROPERTY(QPointF offsetMin MEMBER offsetMin_)
  Q_PROPERTY(QPointF offsetMax MEMBER offsetMax_)

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
  void OnSizeChanged() override { dirty_ = true; }
  void Update() override;

 private:
  void Apply();

  QPointF offsetMin_;
  QPointF offsetMax_;
  bool dirty_ = true;
};

}  // namespace tavlin
