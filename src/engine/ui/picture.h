#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace tavlin {

/// Draws one of our own images, by resource path, or a texture from code. Either is rendered at the
/// size at which it is shown, so it stays sharp. It never opens an address.
class Picture : public QQuickItem {
  Q_OBJECT
  /// A path below assets/images, without the suffix.
  Q_PROPERTY(QString source READ source WRITE SetSource NOTIFY changed)
  /// Multiplies the pixels: white leaves them, and white art takes the colour.
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY changed)
  /// Rounds the corners; half the width gives a circle.
  Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
  Q_PROPERTY(bool empty READ empty NOTIFY changed)

 public:
  enum Fit { Contain, Cover, Stretch };
  Q_ENUM(Fit)

  Picture();

  QString source() const { return source_; }
  void SetSource(const QString& path);
  /// What was set by `SetTexture`, else the pixels of the source; null when there is neither.
  QImage texture() const;
  void SetTexture(const QImage& texture);
  bool empty() const { return source_.isEmpty() && texture_.isNull(); }

  void SetFit(Fit fit);
  /// The part of the image that is shown, as fractions from its lower left corner.
  QRectF uvRect() const { return uv_rect_; }
  void SetUvRect(const QRectF& rect);

 signals:
  void changed();
  void colorChanged();

 private:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
  QImage Render(QSize pixels) const;

  QString source_;
  QImage texture_;
  QColor color_ = Qt::white;
  Fit fit_ = Contain;
  double radius_ = 0;
  QRectF uv_rect_{0, 0, 1, 1};
};

}  // namespace tavlin
