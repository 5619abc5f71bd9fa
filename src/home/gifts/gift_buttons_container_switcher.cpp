/*
 * Each Update() compares the top edges of two anchors in world coordinates and moves the object
 * under the one with the larger y, so its place follows layout changes.
 */
#include "home/gifts/gift_buttons_container_switcher.h"

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

double TopEdge(const SceneObject* anchor) { return ToWorld(anchor, {}).y(); }

}  // namespace

TAVLIN_QML_TYPE(GiftButtonsContainerSwitcher)

void GiftButtonsContainerSwitcher::Update() {
  const double first = TopEdge(firstAnchor_);
  const double second = TopEdge(secondAnchor_);
  SceneObject* lower = second < first ? secondAnchor_ : firstAnchor_;
  // Equal edges keep the current parent, and an unchanged choice skips the reparenting. Edges at
  // 600 and 720 pick the second anchor.
  if (first != second && object()->parentItem() != lower) SetParent(object(), lower);
}

}  // namespace tavlin

#include "moc_gift_buttons_container_switcher.cpp"
