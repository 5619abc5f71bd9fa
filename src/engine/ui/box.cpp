/*
 * Paints a rounded rectangle with an optional border, and asks for a repaint whenever a property
 * signals a change.
 */
#include "engine/ui/box.h"

#include <QPainter>

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(Box)

Box::Box() {
  for (const auto changed : {&Box::colorChanged, &Box::radiusChanged, &Box::borderChanged}) {
    connect(this, changed, this, &QQuickItem::update);
  }
}

void Box::Paint(QPainter& painter) const {
  if (width() <= 0 || height() <= 0) return;
  // A pen straddles its path, so the path moves in by half the border: width 4 and radius 10 give
  // inset 2 and path radius 8, and the outer edge still curves at 10.
  const double inset = border_width_ / 2;
  const double radius = std::max(0.0, std::min({radius_, width() / 2, height() / 2}) - inset);
  if (border_width_ > 0) painter.setPen(QPen(border_color_, border_width_));
  painter.setBrush(color_.alpha() > 0 ? QBrush(color_) : QBrush());
  painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
}

}  // namespace tavlin

#include "moc_box.cpp"
