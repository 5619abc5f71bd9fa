/*
 * Blends two variants according to the type of the first: numbers as doubles, points and colours
 * by component, while other types switch over at the end.
 */
#include "engine/animation/interpolate.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace tavlin {

QVariant Interpolate(const QVariant& from, const QVariant& to, double step) {
  switch (from.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
      return std::lerp(from.toDouble(), to.toDouble(), step);
    case QMetaType::QPointF:
      return from.toPointF() * (1 - step) + to.toPointF() * step;
    case QMetaType::QColor: {
      const auto a = from.value<QColor>();
      const auto b = to.value<QColor>();
      // An easing such as OutBack overshoots 1. Numbers and points then pass their target, but a
      // colour stops at it.
      const float t = std::clamp(static_cast<float>(step), 0.0f, 1.0f);
      return QColor::fromRgbF(
          std::lerp(a.redF(), b.redF(), t), std::lerp(a.greenF(), b.greenF(), t),
          std::lerp(a.blueF(), b.blueF(), t), std::lerp(a.alphaF(), b.alphaF(), t));
    }
    default:
      return step < 1 ? from : to;
  }
}

}  // namespace tavlin
