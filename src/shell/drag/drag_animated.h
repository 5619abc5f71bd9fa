#pragma once

#include <QRectF>

#include "engine/animation/animator.h"
#include "engine/input/pointer.h"

namespace tavlin {

/// One direction of a `DragAnimated`; a grouped property in QML: `toGoRight { name: "Open" }`.
class DragWay : public QObject {
  Q_OBJECT
  /// The animator's boolean; empty switches the way off.
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(bool value MEMBER value)
  Q_PROPERTY(bool active MEMBER active)
  /// Where the drag may start, as fractions of the object from its lower left corner.
  Q_PROPERTY(QRectF area MEMBER area)

 public:
  bool usable() const { return active && !name.isEmpty(); }

  QString name;
  bool value = true;
  bool active = true;
  QRectF area{0, 0, 1, 1};
};

/// The base of the components that let a drag scrub an animator's state. Each of the two ways has a
/// boolean whose change starts a transition; the release lets the clip finish, or runs it back.
class DragAnimated : public Component, public IDragHandler {
  Q_OBJECT
  /// The whole clip takes a drag of this panel's length divided by `dividerOnSpeedRef`.
  Q_PROPERTY(QQuickItem* panelSpeedRef MEMBER panelSpeedRef_)
  Q_PROPERTY(double dividerOnSpeedRef MEMBER dividerOnSpeedRef_)
  Q_PROPERTY(tavlin::Animator* animator MEMBER animator_)

 public:
  /// Whether a drag may start at that world point.
  bool IsDragValid(QPointF point) const;

 protected:
  explicit DragAnimated(Qt::Orientation axis) : axis_(axis) {}

  /// Declines a drag that is not valid. Otherwise sets the parameter and `dir_` of the way that the
  /// first move takes, if there is one.
  bool Begin(PointerEvent& event);
  void Scrub(const PointerEvent& event);
  /// Returns whether the release completes the move; if not, the clip is turned back.
  bool Release(QPointF position);

  /// Right or up, and left or down.
  DragWay forward_;
  DragWay backward_;
  SceneObject* panelSpeedRef_ = nullptr;
  double dividerOnSpeedRef_ = 2;
  Animator* animator_ = nullptr;
  /// 1 forward, -1 backward, 0 none.
  int dir_ = 0;
  bool hadBegin_ = false;
  QString state_;
  double posrelAnim_ = 0;

 private:
  double Along(QPointF vector) const { return axis_ == Qt::Horizontal ? vector.x() : vector.y(); }

  Qt::Orientation axis_;
  QPointF posLastDrag_;
  QPointF posLastLastDrag_;
};

}  // namespace tavlin
