/*
 * Draws the gradient by stretching an image of 2 by 2 pixels over the item, and repaints when a
 * colour property signals a change.
 */
#include "shell/behaviours/gradient_fill.h"

#include <QPainter>

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(GradientFill)

GradientFill::GradientFill() {
  connect(this, &GradientFill::colorChanged, this, &QQuickItem::update);
  connect(this, &GradientFill::cornerChanged, this, &QQuickItem::update);
}

void GradientFill::Paint(QPainter& painter) const {
  QImage corners(2, 2, QImage::Format_ARGB32_Premultiplied);
  corners.setPixelColor(0, 0, topLeft_);
  corners.setPixelColor(1, 0, topRight_);
  corners.setPixelColor(0, 1, bottomLeft_);
  corners.setPixelColor(1, 1, bottomRight_);
  // Smooth scaling blends between the centres of the four pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The source runs from (0.5, 0.5) to (1.5, 1.5), the centres of the outer pixels, so the item's
  // corners get their pure colours.
  painter.drawImage(boundingRect(), corners, QRectF(0.5, 0.5, 1, 1));
}

}  // namespace tavlin

#include "moc_gradient_fill.cpp"
