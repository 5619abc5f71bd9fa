/*
 * Translates between Qt's geometry, measured down from the top left, and anchors, pivot and
 * offsets measured upwards. Once a template is complete, position and size delta are not stored:
 * Read derives them from the item and Write turns them back into its geometry. Before that, both
 * work on declared_ alone. An item that follows its parent is read against the parent's old size
 * and written against the new one.
 */
#include "engine/scene/rect_transform.h"

#include <QMatrix4x4>

#include "engine/scene/qml_type.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

QPointF Times(QPointF a, QPointF b) { return {a.x() * b.x(), a.y() * b.y()}; }
QPointF SizeOf(const SceneObject* object) { return {object->width(), object->height()}; }
// The flip is its own inverse: in a height of 100, y 30 becomes 70 and 70 becomes 30.
QPointF Flipped(QPointF point, double height) { return {point.x(), height - point.y()}; }

}  // namespace

TAVLIN_QML_TYPE(RectTransform)

QPointF ToWorld(const SceneObject* object, QPointF item_point) {
  const SceneObject* canvas = Stage::Instance().canvas();
  return Flipped(canvas->mapFromScene(object->mapToScene(item_point)), canvas->height());
}

QPointF FromWorld(const SceneObject* object, QPointF world_point) {
  const SceneObject* canvas = Stage::Instance().canvas();
  return object->mapFromScene(canvas->mapToScene(Flipped(world_point, canvas->height())));
}

QRectF WorldRect(const SceneObject* object) {
  // The item's top left corner has the larger world y, so the raw rectangle has a negative height
  // until it is normalized.
  return QRectF(ToWorld(object, {}), ToWorld(object, SizeOf(object))).normalized();
}

bool ContainsWorldPoint(const SceneObject* object, QPointF world_point) {
  return object->contains(FromWorld(object, world_point));
}

// Reads pivot and scale from its owner each time it is applied. The pivot's place in the item
// depends on the item's size, hence the updates when that changes.
class RectTransform::Scaler : public QQuickTransform {
 public:
  explicit Scaler(RectTransform* rect) : QQuickTransform(rect), rect_(*rect) {
    appendToItem(rect->item());
    connect(rect->item(), &QQuickItem::widthChanged, this, &Scaler::update);
    connect(rect->item(), &QQuickItem::heightChanged, this, &Scaler::update);
  }

  using QQuickTransform::update;

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D origin(rect_.PivotInItem());
    // The last call acts on a point first. With the pivot at x 50 and a scale of 2, x 60 becomes
    // 10, then 20, then 70.
    matrix->translate(origin);
    matrix->scale(rect_.local_scale_.x(), rect_.local_scale_.y());
    matrix->translate(-origin);
  }

 private:
  const RectTransform& rect_;
};

RectTransform& RectTransform::Of(SceneObject* object) {
  // Direct children only, or the transform of a nested item could be taken for this one's.
  auto* rect = object->findChild<RectTransform*>(QString(), Qt::FindDirectChildrenOnly);
  if (!rect) {
    // classBegin is not called for one made here, so declared_ stays empty and reads reflect the
    // item's geometry at once.
    rect = new RectTransform;
    rect->setParent(object);
  }
  return *rect;
}

void RectTransform::SetAnchors(QPointF min, QPointF max) {
  // Must be read before the anchors change; afterwards the same geometry would yield other
  // numbers, and writing them back would move nothing.
  const Placement placement = Read();
  anchor_min_ = min;
  anchor_max_ = max;
  Write(placement);
  if (!declared_) FollowParent();
}

void RectTransform::SetPivot(QPointF pivot) {
  const Placement placement = Read();
  pivot_ = pivot;
  Write(placement);
}

// Nothing is written to the item. As both anchors coincide, the size delta then reads as the
// item's full size.
void RectTransform::MeasureFrom(QPointF point) { anchor_min_ = anchor_max_ = pivot_ = point; }

void RectTransform::SetAnchoredPosition(QPointF position) { Write({position, sizeDelta()}); }
void RectTransform::SetSizeDelta(QPointF size_delta) { Write({anchoredPosition(), size_delta}); }

QPointF RectTransform::offsetMin() const { return anchoredPosition() - Times(sizeDelta(), pivot_); }
QPointF RectTransform::offsetMax() const { return offsetMin() + sizeDelta(); }

void RectTransform::SetOffsets(QPointF min, QPointF max) {
  // Offsets (10, 10) and (110, 60) with a central pivot give the size delta (100, 50) and the
  // position (60, 35).
  Write({min + Times(max - min, pivot_), max - min});
}

void RectTransform::Fill() {
  SetAnchors({0, 0}, {1, 1});
  // SetAnchors has kept the old position and size delta, so they are cleared separately.
  Write({});
}

QPointF RectTransform::position() const { return ToWorld(item(), PivotInItem()); }

void RectTransform::SetPosition(QPointF world) {
  const SceneObject* parent = item()->parentItem();
  // Moves by the gap between the target and the pivot's present place, both in the parent's
  // coordinates. The item must have a parent.
  item()->setPosition(item()->position() + FromWorld(parent, world) -
                      item()->mapToItem(parent, PivotInItem()));
}

void RectTransform::SetLocalScale(QPointF scale) {
  if (std::exchange(local_scale_, scale) == scale) return;
  if (!scaler_) scaler_ = new Scaler(this);
  scaler_->update();
}

void RectTransform::componentComplete() {
  // Emptying declared_ first lets the Write below reach the item instead of storing the placement
  // again.
  Placement placement = *std::exchange(declared_, std::nullopt);
  // An axis that neither stretches nor was given a size keeps the item's own.
  if (placement.size_delta.isNull()) {
    const QPointF stretch = anchor_max_ - anchor_min_;
    // The comparisons act as 1 or 0: an 80 by 30 item that stretches only sideways gets the size
    // delta (0, 30).
    placement.size_delta = Times(SizeOf(item()), QPointF(stretch.x() == 0, stretch.y() == 0));
  }
  Write(placement);
  FollowParent();
}

QPointF RectTransform::ParentSize() const {
  // While following, this is the size last fitted to, which may lag behind the parent's real one
  // until OnParentResized has read the old placement.
  if (fitted_to_) return *fitted_to_;
  return item()->parentItem() ? SizeOf(item()->parentItem()) : QPointF();
}

QPointF RectTransform::PivotInItem() const { return Times(SizeOf(item()), Flipped(pivot_, 1)); }

// In a 200 by 100 parent, with anchors (0, 0) and (1, 0) and a central pivot, a 180 by 20 item at
// (10, 75) has its pivot at (100, 15) from the lower left. The origin is (100, 0), so the position
// is (0, 15) and the size delta (-20, 20).
RectTransform::Placement RectTransform::Read() const {
  if (declared_) return *declared_;
  const QPointF parent = ParentSize();
  const QPointF area = Times(anchor_max_ - anchor_min_, parent);
  const QPointF origin = Times(anchor_min_, parent) + Times(area, pivot_);
  return {Flipped(item()->position() + PivotInItem(), parent.y()) - origin, SizeOf(item()) - area};
}

void RectTransform::Write(const Placement& placement) {
  if (declared_) {
    declared_ = placement;
    return;
  }
  const QPointF parent = ParentSize();
  const QPointF area = Times(anchor_max_ - anchor_min_, parent);
  const QPointF origin = Times(anchor_min_, parent) + Times(area, pivot_);
  // Compared first, so that a mere move leaves an implicit size in charge.
  if (const QPointF size = area + placement.size_delta; size != SizeOf(item())) {
    item()->setSize({size.x(), size.y()});
  }
  // Comes after the resize, because PivotInItem uses the item's current size.
  item()->setPosition(Flipped(origin + placement.position, parent.y()) - PivotInItem());
}

void RectTransform::FollowParent() {
  // Only the first call records the size and connects to parentChanged; later parent changes come
  // in through that connection.
  if (!fitted_to_) {
    fitted_to_ = ParentSize();
    connect(item(), &QQuickItem::parentChanged, this, &RectTransform::FollowParent);
  }
  SceneObject* parent = item()->parentItem();
  if (parent == followed_) return;
  // Drops only the old parent's signals. The parentChanged connection belongs to the item and
  // survives.
  if (followed_) followed_->disconnect(this);
  followed_ = parent;
  if (!parent) return;
  connect(parent, &QQuickItem::widthChanged, this, &RectTransform::OnParentResized);
  connect(parent, &QQuickItem::heightChanged, this, &RectTransform::OnParentResized);
  OnParentResized();
}

void RectTransform::OnParentResized() {
  const Placement placement = Read();
  // Has to stand between reading and writing. If the parent widens from 200 to 300, a stretched
  // item with a size delta of -20 goes from 180 to 280.
  fitted_to_ = SizeOf(followed_);
  Write(placement);
}

}  // namespace tavlin

#include "moc_rect_transform.cpp"
