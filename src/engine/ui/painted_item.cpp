#include "engine/ui/painted_item.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace tavlin {

/// The software renderer draws on the main thread, so the node may ask the item itself.
class PaintedItem::Node : public QSGRenderNode {
 public:
  explicit Node(PaintedItem* item) : item_(item) {}

  void SetRect(const QRectF& rect) {
    // Antialiasing reaches into the next pixel, which is up to three units wide.
    rect_ = rect.adjusted(-4, -4, 4, 4);
    markDirty(DirtyMaterial);
  }

  QRectF rect() const override { return rect_; }
  RenderingFlags flags() const override { return BoundedRectRendering; }

  void render(const RenderState* state) override {
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    // Empty when the item lies wholly outside its clip, or nothing of it needs drawing again.
    const QRegion* clip = state->clipRegion();
    if (!window || (clip && clip->isEmpty())) return;
    auto* painter = static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    if (clip) {
      painter->resetTransform();
      painter->setClipRegion(*clip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    item_->Paint(*painter);
  }

 private:
  QPointer<PaintedItem> item_;
  QRectF rect_;
};

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  auto* node = old_node ? static_cast<Node*>(old_node) : new Node(this);
  node->SetRect(boundingRect());
  return node;
}

}  // namespace tavlin
