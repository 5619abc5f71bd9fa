/*
 * Computes the part of a texture that a picture shows, from the picture's current size. Both
 * fitters first ask FittablePicture for a usable picture and leave everything as it is when there
 * is none.
 */
#include "shell/images/uv_rect_fitters.h"

#include "engine/ui/picture.h"

namespace tavlin {
namespace {

// Null when the fitter is disabled or the picture is missing, empty or without area, which also
// keeps zero out of the divisions below.
Picture* FittablePicture(const Component& fitter) {
  auto* picture = fitter.GetComponent<Picture>();
  const bool fittable =
      fitter.enabled() && picture && !picture->empty() && !picture->size().isEmpty();
  return fittable ? picture : nullptr;
}

}  // namespace

TAVLIN_QML_TYPE(UVRectMaintainRatio)
TAVLIN_QML_TYPE(UVRectExpendHeight)

void UVRectMaintainRatio::Recalculate() {
  Picture* picture = FittablePicture(*this);
  if (!picture) return;
  const QSizeF texture = picture->texture().size();
  // A 200 by 100 picture with a 100 by 100 texture gives 100 by 50, so the part is 1 by 0.5 and
  // starts at (0, 0.25).
  const QSizeF shown = picture->size().scaled(texture, Qt::KeepAspectRatio);
  const QSizeF part(shown.width() / texture.width(), shown.height() / texture.height());
  picture->SetUvRect({QPointF(1 - part.width(), 1 - part.height()) / 2, part});
}

void UVRectExpendHeight::Recalculate() {
  Picture* picture = FittablePicture(*this);
  if (!picture) return;
  QRectF uv = picture->uvRect();
  uv.setHeight(picture->height() / picture->width());
  // At a height of 2.3 the top moves to 0.7, so that the range ends on the whole number 3.
  if (invertY_) uv.moveTop(std::floor(uv.height()) - uv.height() + 1);
  picture->SetUvRect(uv);
}

}  // namespace tavlin

#include "moc_uv_rect_fitters.cpp"
