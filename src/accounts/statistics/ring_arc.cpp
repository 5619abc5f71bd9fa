/*
 * Paints a clamped share of a ring as a single thick arc.
 */
#include "accounts/statistics/ring_arc.h"

#include <QPainter>

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(RingArc)

void RingArc::SetFillAmount(double amount) {
  fillAmount_ = std::clamp(amount, 0.0, 1.0);
  update();
}

void RingArc::Paint(QPainter& painter) const {
  // QPainter counts sixteenths of a degree, counterclockwise from three o'clock, so 1440 is the
  // top and a clockwise quarter spans -1440.
  constexpr int kFullTurn = 360 * 16;
  // The pen straddles its path, so half its width is taken off each side to stay within the
  // bounds.
  const double inset = thickness_ / 2;
  painter.setPen(QPen(color_, thickness_, Qt::SolidLine, Qt::FlatCap));
  painter.drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), kFullTurn / 4,
                  qRound(fillAmount_ * (clockwise_ ? -kFullTurn : kFullTurn)));
}

}  // namespace tavlin

#include "moc_ring_arc.cpp"
