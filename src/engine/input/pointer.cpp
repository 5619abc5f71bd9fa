/*
 * Finds the object under a point by walking the item tree from front to back, and passes drags on
 * to ancestors. `Hit` carries the point along twice, in local coordinates for the geometry and in
 * world coordinates for the filters.
 */
#include "engine/input/pointer.h"

#include <private/qquickitem_p.h>

#include "engine/input/handlers.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

using detail::FindReceiver;
using detail::Handles;
using detail::Send;

bool IsTarget(SceneObject* object) {
  return object->flags().testFlag(QQuickItem::ItemHasContents) || Handles<IPressHandler>(object) ||
         Handles<IDragHandler>(object);
}

bool PassesFilters(SceneObject* object, QPointF world_point) {
  return std::ranges::all_of(PartsOf(object), [&](const QObject* part) {
    const auto* filter = dynamic_cast<const IRaycastFilter*>(part);
    return !filter || !detail::IsListening(part) || filter->IsRaycastLocationValid(world_point);
  });
}

SceneObject* Hit(SceneObject* object, QPointF local, QPointF world) {
  const bool inside = object->contains(local);
  // Only a clipping object limits its children; otherwise a child that sticks out can still be
  // hit.
  if (object->clip() && !inside) return nullptr;

  SceneObject* hit = nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(object)->paintOrderChildItems();
  for (auto child = children.rbegin(); !hit && child != children.rend(); ++child) {
    if (!(*child)->isVisible()) continue;
    QTransform to_parent;
    QQuickItemPrivate::get(*child)->itemToParentTransform(to_parent);
    bool invertible = false;
    const QTransform to_child = to_parent.inverted(&invertible);
    // An item scaled to zero has no inverse and covers no point, so it is skipped.
    if (invertible) hit = Hit(*child, to_child.map(local), world);
  }
  if (!hit && inside && IsTarget(object)) hit = object;
  // A refusal here discards hits in the whole subtree, and the search goes on with the sibling
  // behind.
  return hit && BlocksRaycasts(object) && PassesFilters(object, world) ? hit : nullptr;
}

}  // namespace

SceneObject* Raycast(SceneObject* root, QPointF world_point) {
  return IsActive(root) ? Hit(root, FromWorld(root, world_point), world_point) : nullptr;
}

void ForwardBeginDrag(SceneObject* object, PointerEvent& event) {
  SceneObject* receiver = FindReceiver<IDragHandler>(object->parentItem());
  if (!receiver) return;
  // Set before the hook, so that the new receiver can in turn forward the drag or cancel it.
  event.pointerDrag = receiver;
  Send(receiver, &IDragHandler::OnBeginDrag, event);
}

void ForwardPotentialDrag(SceneObject* object, PointerEvent& event) {
  Send(FindReceiver<IDragHandler>(object->parentItem()), &IDragHandler::OnInitializePotentialDrag,
       event);
}

bool Input::BackPressed() { return Stage::Instance().input().back_pressed(); }

}  // namespace tavlin
