#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace tavlin {

/// A panel that a button slides between `from` and the foot of the view's header, turning an arrow.
class ToggleDownPanelBehavior : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  /// The anchored y of the closed panel.
  Q_PROPERTY(double from MEMBER from_)
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(int ease MEMBER ease_)
  Q_PROPERTY(double duration MEMBER duration_)
  Q_PROPERTY(QQuickItem* arrowToRotate MEMBER arrowToRotate_)
  Q_PROPERTY(int arrowToRotateEase MEMBER arrowToRotateEase_)
  Q_PROPERTY(double arrowToRotateFrom MEMBER arrowToRotateFrom_)
  Q_PROPERTY(double arrowToRotateTo MEMBER arrowToRotateTo_)

 public:
  void OnToggle();

 protected:
  void Start() override { button_->OnClick.Add(this, &ToggleDownPanelBehavior::OnToggle); }

 private:
  Button* button_ = nullptr;
  double from_ = 0;
  SceneObject* header_ = nullptr;
  int ease_ = QEasingCurve::OutCubic;
  double duration_ = 0.3;
  SceneObject* arrowToRotate_ = nullptr;
  int arrowToRotateEase_ = QEasingCurve::OutCubic;
  double arrowToRotateFrom_ = 0;
  double arrowToRotateTo_ = 180;
  bool isOnFrom_ = true;
};

/// A background that rises and starts over when its anchored y has reached `limitY`.
class ParallaxAnimation : public Component {
  Q_OBJECT
  Q_PROPERTY(double speed MEMBER speed_)
  Q_PROPERTY(double limitY MEMBER limitY_)

 protected:
  void Awake() override;
  void Update() override;

 private:
  double speed_ = 50;
  double limitY_ = 0;
  QPointF startPosition_;
};

}  // namespace tavlin
