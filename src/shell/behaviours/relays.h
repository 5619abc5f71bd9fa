#pragma once

#include "engine/animation/anim_state.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

// Components that pass one thing on to another, for wiring in templates.

namespace tavlin {

class SimpleEventBehavior : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void InvokeEvent();

  Event<> OnEvent;

 signals:
  void invoked();
};

class IntegerParameterEventBehaviour : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void InvokeEvent(int parameter) { emit invoked(parameter); }

 signals:
  void invoked(int parameter);
};

/// When its state is left, has the `IntegerParameterEventBehaviour` beside the animator raise a
/// number.
class OnStateExitBehaviour : public StateBehaviour {
  Q_OBJECT
  Q_PROPERTY(int integerParameter MEMBER integerParameter_)

 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;

 private:
  int integerParameter_ = 0;
};

/// When its state is entered, stores a flag in the deployment settings.
class SetBoolConfigParameterBehaviour : public StateBehaviour {
  Q_OBJECT
  Q_PROPERTY(QString configKey MEMBER configKey_)
  Q_PROPERTY(bool val MEMBER val_)

 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override;

 private:
  QString configKey_;
  bool val_ = false;
};

/// For events whose value means "hide".
class InvertSetActive : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void SetInactive(bool inactive) { SetActive(object(), !inactive); }
};

class ObjectDeactivator : public InvertSetActive {
  Q_OBJECT
};

/// Shows objects while the toggle that it is declared in is on.
class ToggleHelperSwitcher : public Component {
  Q_OBJECT
  Q_PROPERTY(QList<QQuickItem*> argoToSwitch MEMBER argoToSwitch_)

 public:
  Q_INVOKABLE void OnValueChanged(bool isActive);

 protected:
  void Awake() override;

 private:
  QList<SceneObject*> argoToSwitch_;
};

class BoldTextSetter : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void SetBold(bool bold);
};

class CtrlerMenuBg : public Component {
  Q_OBJECT

 public:
  /// From "RRGGBB".
  Q_INVOKABLE void SetBgColor(const QString& color);
};

/// Lets the pointer pass through its object.
class IgnoreRaycast : public Component, public IRaycastFilter {
  Q_OBJECT

 public:
  bool IsRaycastLocationValid(QPointF) const override { return false; }
};

/// Opens the link of its rich label that is clicked.
class OpenHyperlinks : public Component, public IPressHandler {
  Q_OBJECT
  /// A click anywhere on the label counts.
  Q_PROPERTY(bool alwaysTargetFirstLink MEMBER alwaysTargetFirstLink_)

 public:
  void OnPointerClick(PointerEvent& event) override;

 private:
  bool alwaysTargetFirstLink_ = false;
};

}  // namespace tavlin
