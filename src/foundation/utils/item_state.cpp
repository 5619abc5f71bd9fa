/*
 * Puts a saved placement back on a scene object, under whatever parent it now has.
 */
#include "foundation/utils/item_state.h"

#include "engine/scene/rect_transform.h"

namespace tavlin {

void ItemState::applyOnItem(SceneObject* item) const {
  RectTransform& rect = RectTransform::Of(item);
  if (SceneObject* holder = item->parentItem()) {
    const QPointF origin = FromWorld(holder, RectTransform::Of(holder).position());
    // Local y points down, hence the minus: a saved (10, 20) lands 20 above the pivot.
    rect.SetPosition(ToWorld(holder, origin + QPointF(position.x(), -position.y())));
  } else {
    rect.SetPosition(position);
  }
  rect.SetLocalScale(scale);
}

}  // namespace tavlin
