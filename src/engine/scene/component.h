#pragma once

#include <QQmlParserStatus>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/scene_object.h"

namespace tavlin {

/// A piece of behaviour declared inside a scene object. Its template fields are `Q_PROPERTY`s, and
/// its hooks run while it is enabled and its object active. When a template comes alive, the
/// components of children wake before those of their parents, and siblings in declaration order.
///
/// An exception in a hook is logged and ends that hook only. One must never leave a method that
/// QML calls: the QML engine cannot be unwound.
class Component : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(bool enabled READ enabled WRITE SetEnabled NOTIFY enabledChanged)

 public:
  ~Component() override;

  SceneObject* object() const { return qobject_cast<SceneObject*>(parent()); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return slot_ >= 0; }

  /// The first `T` among the parts of this component's object.
  template <typename T>
  T* GetComponent() const {
    return tavlin::GetComponent<T>(object());
  }

  /// The routine ends when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void enabledChanged();

 protected:
  /// Once, when the object is first active; the template's references are already bound.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `Awake`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The object's width or height changed.
  virtual void OnSizeChanged() {}

 private:
  friend class ComponentHost;

  bool enabled_ = true;
  bool attached_ = false;
  bool object_active_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool has_routines_ = false;
  /// Its place in the host's list while it runs, else -1.
  int slot_ = -1;
};

/// Adds a component from code; it wakes at once when the object is active.
template <typename T, typename... Args>
T* AddComponent(SceneObject* object, Args&&... args) {
  auto* component = new T(std::forward<Args>(args)...);
  component->setParent(object);
  component->componentComplete();
  return component;
}

}  // namespace tavlin
