#pragma once

#include <QColor>

#include "engine/ui/painted_item.h"

namespace tavlin {

/// A rectangle that blends four corner colours; `color` is the one at the bottom left.
class GradientFill : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER bottomLeft_ NOTIFY colorChanged)
  Q_PROPERTY(QColor colorTopLeft MEMBER topLeft_ NOTIFY cornerChanged)
  Q_PROPERTY(QColor colorTopRight MEMBER topRight_ NOTIFY cornerChanged)
  Q_PROPERTY(QColor colorBottomRight MEMBER bottomRight_ NOTIFY cornerChanged)

 public:
  GradientFill();

 signals:
  void colorChanged();
  void cornerChanged();

 private:
  void Paint(QPainter& painter) const override;

  QColor bottomLeft_ = Qt::white;
  QColor topLeft_ = Qt::white;
  QColor topRight_ = Qt::white;
  QColor bottomRight_ = Qt::white;
};

}  // namespace tavlin
