#pragma once

#include <QColor>

#include <vector>

#include "engine/animation/animator.h"

// Small components that connect animators to the scene.

namespace tavlin {

/// Keeps one of several panels open. A panel's animator has the boolean "Open" and a state
/// "Closed", on reaching which the panel is deactivated.
class AnimableActivationComponent : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Animator* initiallyOpen MEMBER initiallyOpen_)

 public:
  Q_INVOKABLE void OpenPanel(tavlin::Animator* panel);
  Q_INVOKABLE void CloseCurrent();

 protected:
  void OnEnable() override;

 private:
  static Routine DisablePanelDelayed(WeakRef<Animator> panel);

  Animator* initiallyOpen_ = nullptr;
  WeakRef<Animator> open_;
};

/// Passes a toggle's value on to the boolean "isOn" of the animator on its object.
class ToggleAnimatorController : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void FireInOn(bool isOn) { GetComponent<Animator>()->SetBool("isOn", isOn); }
};

/// Sends a clip's cue to another object, by the name of a method.
class AnmEventForwarder : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* goToForward MEMBER goToForward_)

 public:
  Q_INVOKABLE void OnEvent(const QString& name) { SendMessage(goToForward_, name); }

 private:
  SceneObject* goToForward_ = nullptr;
};

class Disabler : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void DisableSelf() { SetActive(object(), false); }
};

/// Takes from every graphic below it what `tint` lacks to be opaque white.
class AnmTintOnChildGraphics : public Component {
  Q_OBJECT
  Q_PROPERTY(QColor tint MEMBER tint_)
  Q_PROPERTY(QList<QQuickItem*> graphicToFilter MEMBER graphicToFilter_)

 protected:
  void Start() override;
  void Update() override;

 private:
  QColor tint_ = Qt::white;
  QList<SceneObject*> graphicToFilter_;
  std::vector<std::pair<WeakRef<SceneObject>, QColor>> originals_;
};

}  // namespace tavlin
