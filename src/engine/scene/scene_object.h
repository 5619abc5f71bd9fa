#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>

#include "engine/core/weak.h"

namespace tavlin {

/// Any item is a scene object, so templates can use Qt's layouts and shapes freely. Its name is
/// `objectName`, its active flag `visible`, its group alpha `opacity`, and `enabled` makes all the
/// controls in it interactable or not. Sibling order is draw order.
using SceneObject = QQuickItem;

/// What an item lacks to be a scene object. In QML: `Scene.tag: "Splash"`.
class Scene : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString tag MEMBER tag)
  Q_PROPERTY(bool blocksRaycasts MEMBER blocksRaycasts)
  QML_ATTACHED(Scene)

 public:
  using QObject::QObject;
  static Scene* qmlAttachedProperties(QObject* object) { return new Scene(object); }

  QString tag;
  /// False lets the pointer pass through the object and everything in it.
  bool blocksRaycasts = true;
};

/// An empty object below `parent`, or at the top of the scene.
SceneObject* CreateObject(const QString& name, SceneObject* parent = nullptr);

/// Runs the hooks of an object and all below it, or of one component, and makes them dead at once.
/// The memory is freed at the end of the frame. Null is ignored.
void Destroy(QObject* object_or_component);
void DestroyChildren(SceneObject* parent);

/// Null is ignored, so that optional parts of a template need no check.
void SetActive(SceneObject* object, bool active);
/// Whether the object and all its ancestors are active.
bool IsActive(const SceneObject* object);
bool IsActiveSelf(const SceneObject* object);

QString TagOf(const SceneObject* object);
bool BlocksRaycasts(const SceneObject* object);
void SetBlocksRaycasts(SceneObject* object, bool blocks);

/// The `color` of a graphic (a label, picture, rectangle or kit part); invalid for other objects.
QColor ColorOf(const SceneObject* graphic);
void SetColor(SceneObject* graphic, const QColor& color);

enum class Keep { kLocalPlacement, kWorldPlacement };

/// Makes `object` the last child of `parent`, which then also owns it.
void SetParent(SceneObject* object, SceneObject* parent, Keep keep = Keep::kLocalPlacement);

/// The living children in draw order, inactive ones included.
QList<SceneObject*> Children(const SceneObject* parent);
int SiblingIndex(const SceneObject* object);
/// An index beyond the ends is clamped.
void SetSiblingIndex(SceneObject* object, int index);
void SetAsFirstSibling(SceneObject* object);
void SetAsLastSibling(SceneObject* object);

enum class Search { kActiveOnly, kIncludeInactive };

/// `root` and everything below it, parents first.
QList<SceneObject*> Subtree(SceneObject* root, Search search = Search::kActiveOnly);

/// The first active object of the scene with that tag or name, or null.
SceneObject* FindWithTag(const QString& tag);
SceneObject* FindByName(const QString& name);
/// The same below `root`, inactive objects included.
SceneObject* FindChild(SceneObject* root, const QString& name);

/// Calls the invokable method or QML function `name` of the object and its components.
void SendMessage(SceneObject* object, const QString& name);

/// The object itself and the living components in it.
QList<QObject*> PartsOf(SceneObject* object);

/// The parts of an object that are a `T`, which may be an item class, a component or an interface.
template <typename T>
QList<T*> GetComponents(SceneObject* object) {
  QList<T*> found;
  for (QObject* part : PartsOf(object)) {
    if (auto* match = dynamic_cast<T*>(part)) found << match;
  }
  return found;
}

/// The first of them, found without listing the others: tiles and cells ask for their parts all
/// the time.
template <typename T>
T* GetComponent(SceneObject* object) {
  if (!IsAlive(object)) return nullptr;
  if (auto* own = dynamic_cast<T*>(static_cast<QObject*>(object))) return own;
  for (QObject* child : object->children()) {
    if (child->isQuickItemType()) continue;
    if (auto* match = dynamic_cast<T*>(child); match && IsAlive(child)) return match;
  }
  return nullptr;
}

template <typename T>
QList<T*> GetComponentsInChildren(SceneObject* root, Search search = Search::kActiveOnly) {
  QList<T*> found;
  for (SceneObject* object : Subtree(root, search)) found << GetComponents<T>(object);
  return found;
}

template <typename T>
T* GetComponentInChildren(SceneObject* root, Search search = Search::kActiveOnly) {
  if (T* own = GetComponent<T>(root)) return own;
  return GetComponentsInChildren<T>(root, search).value(0);
}

/// Looks at the object itself first.
template <typename T>
T* GetComponentInParent(SceneObject* object) {
  for (; object; object = object->parentItem()) {
    if (T* found = GetComponent<T>(object)) return found;
  }
  return nullptr;
}

}  // namespace tavlin
