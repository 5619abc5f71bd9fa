#pragma once

#include <QPointF>

#include "engine/scene/scene_object.h"

// A component or an item receives the pointer by implementing these interfaces. An event goes to
// the nearest object, from the one that was hit upwards, that has an enabled handler of its kind.

namespace tavlin {

/// The state of the pointer, in world coordinates. Handlers may change it to steer a drag.
struct PointerEvent {
  QPointF position;
  QPointF pressPosition;
  /// The last move.
  QPointF delta;
  /// The turn of the wheel in canvas units; positive y scrolls towards the top.
  QPointF scrollDelta;
  /// The topmost graphic under the pointer when it was pressed.
  WeakRef<SceneObject> pressed;
  /// The receiver of the drag: clear it to cancel the drag, or set it to hand the drag over.
  WeakRef<SceneObject> pointerDrag;
  bool dragging = false;
  /// Off: the drag begins with the first move, however small.
  bool useDragThreshold = true;
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(PointerEvent&) {}
  /// Also when a drag of another object takes the press away.
  virtual void OnPointerUp(PointerEvent&) {}
  /// A release over the object that was pressed.
  virtual void OnPointerClick(PointerEvent&) {}
  /// While it is pressed, the pointer has left it (false) or has come back over it (true).
  virtual void OnPressedPointerOver(bool) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// At the press, which may become a drag.
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
};

class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnHover(bool hovered) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent&) = 0;
};

/// Can hide points of its object, and of everything in it, from the pointer.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(QPointF world_point) const = 0;
};

/// The topmost graphic or handler under a point of `root`'s subtree, respecting clips, filters and
/// `Scene.blocksRaycasts`. Opacity plays no part.
SceneObject* Raycast(SceneObject* root, QPointF world_point);

/// Offers the beginning of a drag to the ancestors of `object`; the nearest one that handles drags
/// becomes its receiver. Without one, the drag stays where it is.
void ForwardBeginDrag(SceneObject* object, PointerEvent& event);
void ForwardPotentialDrag(SceneObject* object, PointerEvent& event);

namespace Input {

/// Whether the back key (Escape) went down in this frame.
bool BackPressed();

}  // namespace Input
}  // namespace tavlin
