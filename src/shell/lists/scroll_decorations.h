#pragma once

#include "engine/ui/scroll_rect.h"

// Both are declared beside a vertical `ScrollRect`.

namespace tavlin {

/// Sizes two fillers to cover the gaps above and below the content.
class ScrollContentFiller : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* upImg MEMBER upImg_)
  Q_PROPERTY(QQuickItem* downImg MEMBER downImg_)

 public:
  void UpdatePosition();
  /// For a screen that positions the content itself.
  void ForceBottomHeight(double height);
  double GetExpectedDownHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SceneObject* upImg_ = nullptr;
  SceneObject* downImg_ = nullptr;
};

/// Scales a shadow at each end with how much content lies beyond it.
class ScrollableVerticalPositionShadowEffect : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* shadowTop MEMBER shadowTop_)
  Q_PROPERTY(QQuickItem* shadowBottom MEMBER shadowBottom_)
  Q_PROPERTY(double minScale MEMBER minScale_)
  Q_PROPERTY(double maxScale MEMBER maxScale_)

 public:
  Q_INVOKABLE void OnScrollRectChange(QPointF position);

 protected:
  void Start() override;

 private:
  SceneObject* shadowTop_ = nullptr;
  SceneObject* shadowBottom_ = nullptr;
  double minScale_ = 0;
  double maxScale_ = 1;
};

}  // namespace tavlin
