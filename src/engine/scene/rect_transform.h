#pragma once

#include <QPointF>
#include <QQmlParserStatus>
#include <QRectF>

#include <optional>

#include "engine/scene/scene_object.h"

namespace tavlin {

/// World coordinates are canvas units from the canvas's lower left corner, with y pointing up.
/// These and `RectTransform` are the only places that flip y.
QPointF ToWorld(const SceneObject* object, QPointF item_point);
QPointF FromWorld(const SceneObject* object, QPointF world_point);

/// Its `x()` and `y()` are the left and the lower edge.
QRectF WorldRect(const SceneObject* object);
bool ContainsWorldPoint(const SceneObject* object, QPointF world_point);

/// An item's geometry in terms of anchors, pivot and offsets, with y pointing up. Reading is always
/// safe. Writing is for items that no Qt layout, anchor or binding places. One that is declared in
/// QML, or whose anchors were set, also keeps its item anchored when the parent changes or resizes.
class RectTransform : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QPointF anchorMin READ anchorMin WRITE SetAnchorMin)
  Q_PROPERTY(QPointF anchorMax READ anchorMax WRITE SetAnchorMax)
  Q_PROPERTY(QPointF pivot READ pivot WRITE SetPivot)
  Q_PROPERTY(QPointF anchoredPosition READ anchoredPosition WRITE SetAnchoredPosition)
  Q_PROPERTY(QPointF sizeDelta READ sizeDelta WRITE SetSizeDelta)
  Q_PROPERTY(QPointF localScale READ localScale WRITE SetLocalScale)

 public:
  /// The object's own, added on first use with anchors and pivot at the centre.
  static RectTransform& Of(SceneObject* object);

  /// Fractions of the parent. Setting them or the pivot keeps anchored position and size delta.
  QPointF anchorMin() const { return anchor_min_; }
  QPointF anchorMax() const { return anchor_max_; }
  void SetAnchors(QPointF min, QPointF max);
  void SetAnchorMin(QPointF min) { SetAnchors(min, anchor_max_); }
  void SetAnchorMax(QPointF max) { SetAnchors(anchor_min_, max); }
  QPointF pivot() const { return pivot_; }
  void SetPivot(QPointF pivot);
  /// Measures from that point of the parent to the same point of the item, moving nothing.
  void MeasureFrom(QPointF point);

  /// From the anchors to the pivot.
  QPointF anchoredPosition() const { return Read().position; }
  void SetAnchoredPosition(QPointF position);
  /// The size less that of the anchored area.
  QPointF sizeDelta() const { return Read().size_delta; }
  void SetSizeDelta(QPointF size_delta);
  /// From the anchors to the lower left and the upper right corner.
  QPointF offsetMin() const;
  QPointF offsetMax() const;
  void SetOffsets(QPointF min, QPointF max);
  void SetOffsetMin(QPointF min) { SetOffsets(min, offsetMax()); }
  void SetOffsetMax(QPointF max) { SetOffsets(offsetMin(), max); }
  /// Anchors the item to all four edges of its parent, without offsets.
  void Fill();

  /// The pivot in world coordinates.
  QPointF position() const;
  void SetPosition(QPointF world);

  /// About the pivot, and on top of the item's own `scale`, which stays free for animations.
  QPointF localScale() const { return local_scale_; }
  void SetLocalScale(QPointF scale);

  void classBegin() override { declared_ = Placement{}; }
  void componentComplete() override;

 private:
  class Scaler;
  struct Placement {
    QPointF position;
    QPointF size_delta;
  };

  SceneObject* item() const { return static_cast<SceneObject*>(parent()); }
  QPointF ParentSize() const;
  QPointF PivotInItem() const;
  Placement Read() const;
  void Write(const Placement& placement);
  void FollowParent();
  void OnParentResized();

  QPointF anchor_min_{0.5, 0.5};
  QPointF anchor_max_{0.5, 0.5};
  QPointF pivot_{0.5, 0.5};
  QPointF local_scale_{1, 1};
  /// What the template has declared so far, until it is complete.
  std::optional<Placement> declared_;
  /// While anchored: the parent's size that the geometry was last fitted to.
  std::optional<QPointF> fitted_to_;
  QPointer<SceneObject> followed_;
  Scaler* scaler_ = nullptr;
};

}  // namespace tavlin
