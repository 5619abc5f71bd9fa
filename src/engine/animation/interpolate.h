#pragma once

#include <QVariant>

namespace tavlin {

/// Blends two numbers, points or colours. Any other value stays `from` until `step` reaches 1.
QVariant Interpolate(const QVariant& from, const QVariant& to, double step);

}  // namespace tavlin
