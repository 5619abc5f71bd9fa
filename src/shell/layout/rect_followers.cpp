/*
 * Keeps one rectangle in line with another, or with fixed offsets. Two of the components compare
 * and write each frame, one copies on the source's size signals, and one collects changes in a
 * flag and restores its offsets at the next update.
 */
#include "shell/layout/rect_followers.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

QString Describe(QPointF vector) {
  return QString::asprintf("(%.2f, %.2f)", vector.x(), vector.y());
}

}  // namespace

TAVLIN_QML_TYPE(KesUiCenterPivotIfSmaller)
TAVLIN_QML_TYPE(KesUiLayoutSizeFromRt)
TAVLIN_QML_TYPE(CopyRectTransform)
TAVLIN_QML_TYPE(ForceOffsets)

void KesUiCenterPivotIfSmaller::Update() {
  if (!content_ || !target_) return;
  // The size delta is the content's size beyond its anchors, so its sign tells smaller from larger
  // and zero keeps the present pivot. With a delta of (-40, 0), a smaller pivot of (0.5, 0.5) and
  // a present pivot of (0, 1), the result is (0.5, 1).
  const auto pick = [](double excess, double smaller, double larger, double kept) {
    return excess == 0 ? kept : excess < 0 ? smaller : larger;
  };
  const QPointF excess = RectTransform::Of(content_).sizeDelta();
  RectTransform& rect = RectTransform::Of(target_);
  const QPointF pivot(pick(excess.x(), smallerPivot_.x(), largerPivot_.x(), rect.pivot().x()),
                      pick(excess.y(), smallerPivot_.y(), largerPivot_.y(), rect.pivot().y()));
  if (pivot != rect.pivot()) rect.SetPivot(pivot);
}

void KesUiLayoutSizeFromRt::Update() {
  const QSizeF size = isIgnoreLayout_ ? QSizeF(0, 0) : rtFromTakeSize_->size();
  // Layouts read the implicit size. Writing the same value again each frame emits no change signal
  // in Qt.
  object()->setImplicitWidth(size.width());
  object()->setImplicitHeight(size.height());
}

void CopyRectTransform::Awake() {
  if (!copyFrom_) return;
  // Only the size is watched: a source that merely moves is not followed until its width or height
  // changes.
  connect(copyFrom_, &QQuickItem::widthChanged, this, &CopyRectTransform::Apply);
  connect(copyFrom_, &QQuickItem::heightChanged, this, &CopyRectTransform::Apply);
  Apply();
}

void CopyRectTransform::Apply() {
  const RectTransform& source = RectTransform::Of(copyFrom_);
  RectTransform& rect = RectTransform::Of(object());
  rect.SetPivot(source.pivot());
  // Offsets are measured from the anchors, so the anchors have to be in place first.
  rect.SetAnchors(source.anchorMin(), source.anchorMax());
  rect.SetOffsets(source.offsetMin(), source.offsetMax());
}

void ForceOffsets::Awake() {
  // Reparenting can change the rectangle that the anchors refer to, so the offsets are written
  // again.
  connect(object(), &QQuickItem::parentChanged, this, [this] { dirty_ = true; });
  connect(object(), &QQuickItem::childrenChanged, this, [this] { dirty_ = true; });
}

void ForceOffsets::Update() {
  if (dirty_) Apply();
}

void ForceOffsets::Apply() {
  RectTransform& rect = RectTransform::Of(object());
  Log::Info("rt min before {0}  {1}", Describe(rect.offsetMin()), Describe(offsetMin_));
  Log::Info("rt max before {0}  {1}", Describe(rect.offsetMax()), Describe(offsetMax_));
  rect.SetOffsets(offsetMin_, offsetMax_);
  // Cleared last, so that a size change reported while the offsets are being set does not cause
  // another round.
  dirty_ = false;
}

}  // namespace tavlin

#include "moc_rect_followers.cpp"
