#pragma once

#include <QQuickItem>

#include <functional>

class QPainter;

namespace tavlin {

/// An item that draws itself straight onto the window, antialiased at any scale and without a
/// texture of its own. Call `update()` when its looks change.
class PaintedItem : public QQuickItem {
 public:
  PaintedItem() { setFlag(ItemHasContents); }

 protected:
  /// Draws within `boundingRect()`, in the item's coordinates.
  virtual void Paint(QPainter& painter) const = 0;

  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  class Node;

  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
};

}  // namespace tavlin
