/*
 * Creates, destroys, activates, moves and finds items as scene objects. Visibility and parent
 * changes run inside ComponentHost's Batch, so hooks see the finished tree, and Destroy ends
 * components before it marks their objects dead. Dead objects can linger in the tree until they
 * are freed, so the functions that list objects filter them out. The searches all build on
 * Subtree.
 */
#include "engine/scene/scene_object.h"

#include <private/qquickitem_p.h>

#include "engine/scene/component.h"
#include "engine/scene/component_host.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

// Without `create`, an object that never had the attached properties yields null, and callers fall
// back to the defaults.
Scene* SceneOf(const SceneObject* object, bool create) {
  return qobject_cast<Scene*>(qmlAttachedPropertiesObject<Scene>(object, create));
}

// An inactive child cuts off its whole branch in an active-only search. The starting object is
// added without a look at its own flag.
void AppendSubtree(SceneObject* object, Search search, QList<SceneObject*>& objects) {
  objects << object;
  for (SceneObject* child : object->childItems()) {
    if (IsAlive(child) && (search == Search::kIncludeInactive || IsActiveSelf(child))) {
      AppendSubtree(child, search, objects);
    }
  }
}

SceneObject* FindIn(SceneObject* root, Search search, auto matches) {
  const QList<SceneObject*> objects = Subtree(root, search);
  const auto found = std::ranges::find_if(objects, matches);
  return found == objects.end() ? nullptr : *found;
}

}  // namespace

TAVLIN_QML_ABSTRACT_TYPE(Scene)

SceneObject* CreateObject(const QString& name, SceneObject* parent) {
  // The constructor argument becomes both the owner and the visual parent.
  auto* object = new SceneObject(parent ? parent : Stage::Instance().scene());
  object->setObjectName(name);
  return object;
}

void Destroy(QObject* object_or_component) {
  // Also makes a repeated call for the same object harmless.
  if (!IsAlive(object_or_component)) return;
  ComponentHost& host = ComponentHost::Instance();
  if (auto* component = qobject_cast<Component*>(object_or_component)) host.End(component);

  auto* root = qobject_cast<SceneObject*>(object_or_component);
  if (!root) return MarkDead(object_or_component);

  // All hooks run before any object is marked dead, so they still find the whole subtree alive.
  for (Component* component : GetComponentsInChildren<Component>(root, Search::kIncludeInactive)) {
    host.End(component);
  }
  const QList<SceneObject*> objects = Subtree(root, Search::kIncludeInactive);
  // QML stops a template's bindings when its root is freed, so that root goes before its parts.
  // A plain item stops nothing, and goes after the templates in it.
  for (SceneObject* object : objects) {
    if (qmlContext(object)) MarkDead(object);
  }
  // Children come before their parents here. Template roots from the pass above are met again, so
  // this relies on MarkDead accepting an object that is already dead.
  std::for_each(objects.rbegin(), objects.rend(), MarkDead);
  // It keeps its parent until it is freed: bindings to `parent` would complain otherwise.
  root->setVisible(false);
}

void DestroyChildren(SceneObject* parent) {
  // Children returns a list of its own, so the loop does not depend on the item's child list
  // staying unchanged.
  for (SceneObject* child : Children(parent)) Destroy(child);
}

void SetActive(SceneObject* object, bool active) {
  if (!IsAlive(object)) return;
  // Visibility spreads to everything below the object; the batch keeps hooks from running halfway
  // through.
  ComponentHost::Instance().Batch([&] { object->setVisible(active); });
}

bool IsActive(const SceneObject* object) {
  // An item outside any window can still count as visible, hence the check for one.
  return IsAlive(object) && object->window() && object->isVisible();
}

bool IsActiveSelf(const SceneObject* object) {
  // This is the object's own flag: it stays true below a hidden parent, where isVisible is false.
  return IsAlive(object) && QQuickItemPrivate::get(object)->explicitVisible;
}

QString TagOf(const SceneObject* object) {
  const Scene* scene = SceneOf(object, false);
  return scene ? scene->tag : QString();
}

bool BlocksRaycasts(const SceneObject* object) {
  const Scene* scene = SceneOf(object, false);
  return !scene || scene->blocksRaycasts;
}

void SetBlocksRaycasts(SceneObject* object, bool blocks) {
  SceneOf(object, true)->blocksRaycasts = blocks;
}

QColor ColorOf(const SceneObject* graphic) { return graphic->property("color").value<QColor>(); }

void SetColor(SceneObject* graphic, const QColor& color) {
  // An object without a color reads as invalid. Setting it regardless would add a dynamic property
  // that nothing draws.
  if (graphic && ColorOf(graphic).isValid()) graphic->setProperty("color", color);
}

void SetParent(SceneObject* object, SceneObject* parent, Keep keep) {
  // Taken before the move, while the old parent still determines where the object is.
  const QPointF centre = object->mapToScene(object->boundingRect().center());
  const QSizeF size = object->size();
  ComponentHost::Instance().Batch([&] {
    // Ownership and visual parent are separate in Qt, so both have to change.
    object->setParent(parent);
    object->setParentItem(parent);
    SetAsLastSibling(object);
    if (keep == Keep::kWorldPlacement) {
      // The new parent may have made a RectTransform refit the object, so its size is restored
      // before the centre is measured.
      object->setSize(size);
      const QPointF now = object->mapToItem(parent, object->boundingRect().center());
      // If the old centre lies at (50, 40) in the new parent and the object's centre is now at
      // (20, 10), it moves by (30, 30).
      object->setPosition(object->position() + parent->mapFromScene(centre) - now);
    }
  });
}

QList<SceneObject*> Children(const SceneObject* parent) {
  QList<SceneObject*> children = parent->childItems();
  children.removeIf([](const SceneObject* child) { return !IsAlive(child); });
  return children;
}

int SiblingIndex(const SceneObject* object) {
  // Counts living siblings only, and gives -1 for a dead object. The object must have a parent.
  return static_cast<int>(Children(object->parentItem()).indexOf(object));
}

void SetSiblingIndex(SceneObject* object, int index) {
  QList<SceneObject*> others = Children(object->parentItem());
  // With the object itself taken out, the index is its final place: moving A to 1 in A, B, C puts
  // it before C, giving B, A, C.
  others.removeOne(object);
  if (others.isEmpty()) return;
  if (index < others.size()) {
    object->stackBefore(others[std::max(index, 0)]);
  } else {
    object->stackAfter(others.last());
  }
}

void SetAsFirstSibling(SceneObject* object) { SetSiblingIndex(object, 0); }

void SetAsLastSibling(SceneObject* object) {
  // Lies beyond any list, so the object is stacked after the last sibling.
  SetSiblingIndex(object, std::numeric_limits<int>::max());
}

QList<SceneObject*> Subtree(SceneObject* root, Search search) {
  QList<SceneObject*> objects;
  if (IsAlive(root)) AppendSubtree(root, search, objects);
  return objects;
}

SceneObject* FindWithTag(const QString& tag) {
  return FindIn(Stage::Instance().canvas(), Search::kActiveOnly,
                [&](const SceneObject* object) { return TagOf(object) == tag; });
}

SceneObject* FindByName(const QString& name) {
  return FindIn(Stage::Instance().canvas(), Search::kActiveOnly,
                [&](const SceneObject* object) { return object->objectName() == name; });
}

SceneObject* FindChild(SceneObject* root, const QString& name) {
  return FindIn(root, Search::kIncludeInactive,
                [&](const SceneObject* object) { return object->objectName() == name; });
}

void SendMessage(SceneObject* object, const QString& name) {
  // Qt looks methods up by full signature, so only those callable without arguments are found.
  const QByteArray signature = name.toUtf8() + "()";
  for (QObject* part : PartsOf(object)) {
    const int index = part->metaObject()->indexOfMethod(signature);
    // Checked for each part, since a method called earlier in the loop may have destroyed it.
    if (index >= 0 && IsAlive(part)) part->metaObject()->method(index).invoke(part);
  }
}

QList<QObject*> PartsOf(SceneObject* object) {
  if (!IsAlive(object)) return {};
  QList<QObject*> parts{object};
  for (QObject* child : object->children()) {
    // Child items are objects in their own right. Other children count whatever their class, a
    // RectTransform included.
    if (!child->isQuickItemType() && IsAlive(child)) parts << child;
  }
  return parts;
}

}  // namespace tavlin

#include "moc_scene_object.cpp"
