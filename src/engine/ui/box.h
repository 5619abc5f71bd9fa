#pragma once

#include <QColor>

#include "engine/ui/painted_item.h"

namespace tavlin {

/// A rounded rectangle. Qt's own is assembled from pieces, which show seams on a scaled canvas; it
/// remains the quicker choice for square corners.
class Box : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(QColor borderColor MEMBER border_color_ NOTIFY borderChanged)
  Q_PROPERTY(double borderWidth MEMBER border_width_ NOTIFY borderChanged)

 public:
  Box();

 signals:
  void colorChanged();
  void radiusChanged();
  void borderChanged();

 private:
  void Paint(QPainter& painter) const override;

  QColor color_ = Qt::white;
  double radius_ = 0;
  QColor border_color_ = Qt::transparent;
  double border_width_ = 0;
};

}  // namespace tavlin
