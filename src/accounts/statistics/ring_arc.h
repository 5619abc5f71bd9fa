#pragma once

#include <QColor>

#include "engine/ui/painted_item.h"

namespace tavlin {

/// A share of a ring, measured from its top.
class RingArc : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(double fillAmount READ fillAmount WRITE SetFillAmount)
  Q_PROPERTY(bool clockwise MEMBER clockwise_)
  Q_PROPERTY(double thickness MEMBER thickness_)
  Q_PROPERTY(QColor color MEMBER color_)

 public:
  /// From 0 to 1.
  double fillAmount() const { return fillAmount_; }
  void SetFillAmount(double amount);

 private:
  void Paint(QPainter& painter) const override;

  double fillAmount_ = 1;
  bool clockwise_ = true;
  double thickness_ = 44;
  QColor color_;
};

}  // namespace tavlin
