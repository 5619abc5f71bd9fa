/*
 * Sizes rectangles from their contents, or contents from their rectangle, on different triggers:
 * at the start, each frame, when the object's size changes, or when a text is set. Areas are
 * mapped into the object's own coordinates before they are compared, so nested and scaled children
 * count as they appear in it.
 */
#include "shell/layout/rect_fitters.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"

namespace tavlin {

TAVLIN_QML_TYPE(SizeFitterByChildrens)
TAVLIN_QML_TYPE(RectTransformBorderFiller)
TAVLIN_QML_TYPE(RectTransformChildenScaler)
TAVLIN_QML_TYPE(TextSetterResizeRectTranform)

void SizeFitterByChildrens::Refresh() {
  double depth = 0;
  // The first entry is left out, so that the object's own bottom does not hold the height up when
  // the content shrinks. Inactive children count as well.
  for (const SceneObject* child : Subtree(object(), Search::kIncludeInactive).sliced(1)) {
    depth = std::max(depth, child->mapRectToItem(object(), child->boundingRect()).bottom());
  }
  // With a parent delta of 200, a part of 0.5 and an offset of 10, the height is at least 110,
  // even when the children end at 80.
  const double least =
      RectTransform::Of(object()->parentItem()).sizeDelta().y() * minPercHeight_ + minOffsetHeight_;
  object()->setHeight(std::max(depth, least));
}

void SizeFitterByChildrens::Update() {
  if (isConstantlyRefreshed_) Refresh();
}

void RectTransformBorderFiller::Update() {
  // Several size changes in one frame lead to a single fit.
  if (std::exchange(dirty_, false)) Fit();
}

void RectTransformBorderFiller::Fit() {
  const QSizeF own = object()->size();
  const QRectF centre = center_->mapRectToItem(object(), center_->boundingRect());
  const auto place = [](SceneObject* filler, const QRectF& area) {
    filler->setPosition(area.topLeft());
    filler->setSize(area.size());
  };
  // Left and right take the full height, top and bottom only the width between them, so no corner
  // is covered twice. In an object of 100 by 80 with the centre at (20, 10) sized 50 by 40, left
  // is 20 wide, right 30, top 10 high and bottom 30.
  place(left_, {0, 0, centre.left(), own.height()});
  place(right_, {centre.right(), 0, own.width() - centre.right(), own.height()});
  place(top_, {centre.left(), 0, centre.width(), centre.top()});
  place(bottom_, {centre.left(), centre.bottom(), centre.width(), own.height() - centre.bottom()});
}

void RectTransformChildenScaler::OnSizeChanged() {
  // A target without width or height would make the division below meaningless; its scale is left
  // as it was.
  if (target_->size().isEmpty()) return;
  RectTransform::Of(target_).SetLocalScale(
      {object()->width() / target_->width(), object()->height() / target_->height()});
}

QString TextSetterResizeRectTranform::text() const { return GetComponent<Label>()->text(); }

void TextSetterResizeRectTranform::SetText(const QString& text) {
  auto* label = GetComponent<Label>();
  label->SetText(text);
  // Read after the text is set, since the implicit size follows the text.
  if (adaptWidth_) label->setWidth(label->implicitWidth());
  if (adaptHeight_) label->setHeight(label->implicitHeight());
}

}  // namespace tavlin

#include "moc_rect_fitters.cpp"
