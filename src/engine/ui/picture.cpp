/*
 * Renders an image to pixels at the size it has on screen and hands it to the scene graph as a
 * texture. A changed property, size or stage scale calls update(), after which updatePaintNode
 * looks for a finished rendering in the pixmap cache and calls Render when there is none. Render
 * places the image, repeats it upwards where the shown part asks for that, then tints it and
 * rounds its corners. The picture comes from either a resource path or a texture, and setting one
 * clears the other.
 */
#include "engine/ui/picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

/// Where the whole of an image goes, so that its part `uv` is fitted into `area`.
QRectF Place(QSizeF image, const QRectF& uv, QSizeF area, Picture::Fit fit) {
  // Indexed by Fit, so the order must stay that of Contain, Cover, Stretch.
  static constexpr std::array kModes{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                     Qt::IgnoreAspectRatio};
  // A whole image of 200x100 in an area of 100x100 becomes 100x50 at y 25 with Contain, and
  // 200x100 at x -50 with Cover.
  const QSizeF part =
      QSizeF(image.width() * uv.width(), image.height() * uv.height()).scaled(area, kModes.at(fit));
  const QSizeF whole(part.width() / uv.width(), part.height() / uv.height());
  // uv counts upwards from the lower edge while the painter's y runs down, so the part starts 1 -
  // uv.bottom() of the height below the image's top.
  return {QPointF((area.width() - part.width()) / 2 - uv.x() * whole.width(),
                  (area.height() - part.height()) / 2 - (1 - uv.bottom()) * whole.height()),
          whole};
}

/// A part that reaches above the image repeats it.
QList<QRectF> Tiles(const QRectF& whole, const QRectF& uv) {
  QList<QRectF> tiles;
  // A bottom() of 2 gives two copies, the second one height above the first. The small margin
  // keeps a rounding error just over 1 from adding a row.
  for (int row = 0; row < uv.bottom() - 1e-6; ++row)
    tiles << whole.translated(0, -row * whole.height());
  return tiles;
}

void Tint(QImage& image, const QColor& color) {
  // The pixels are premultiplied, so the tint must be too, or a translucent tint would leave
  // colours brighter than their alpha allows. Red at alpha 128 becomes (128, 0, 0, 128), and so
  // does an opaque white pixel under it.
  const QRgb tint = qPremultiply(color.rgba());
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                    qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
  }
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Rounded(const QImage& image, double radius) {
  QImage rounded = Blank(image.size());
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // As a brush the image keeps its place, and the antialiased outline of the rectangle cuts the
  // corners smoothly.
  painter.setBrush(image);
  painter.drawRoundedRect(image.rect(), radius, radius);
  return rounded;
}

}  // namespace

TAVLIN_QML_TYPE(Picture)

Picture::Picture() {
  setFlag(ItemHasContents);
  connect(this, &Picture::changed, this, &QQuickItem::update);
  connect(this, &Picture::colorChanged, this, &QQuickItem::update);
  Stage::Instance().OnScaleChanged.Add(this, &QQuickItem::update);
}

void Picture::SetSource(const QString& path) {
  // With a texture set, source_ is empty, so an empty path must still get past this line to clear
  // the texture.
  if (path == source_ && texture_.isNull()) return;
  const bool exists = !Resources::ImageUrl(path).isEmpty();
  if (!exists && !path.isEmpty()) qWarning("There is no image %s", qUtf8Printable(path));
  source_ = exists ? path : QString();
  texture_ = {};
  emit changed();
}

QImage Picture::texture() const {
  return source_.isEmpty() ? texture_ : Resources::LoadImage(source_);
}

void Picture::SetTexture(const QImage& texture) {
  // texture() and Render look at the source first, so one left here would hide the texture.
  source_.clear();
  texture_ = texture;
  emit changed();
}

void Picture::SetFit(Fit fit) {
  if (std::exchange(fit_, fit) != fit) emit changed();
}

void Picture::SetUvRect(const QRectF& rect) {
  // Place divides by the width and height of this rectangle, so an empty one is ignored.
  if (!rect.isEmpty() && std::exchange(uv_rect_, rect) != rect) emit changed();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  delete old_node;
  const Stage& stage = Stage::Instance();
  const QSize pixels = (size() * (window() == stage.window() ? stage.PixelsPerUnit() : 1)).toSize();
  if (empty() || pixels.isEmpty()) return nullptr;

  // Whatever else Render comes to depend on must join this key, or a picture would be given pixels
  // rendered for another state. cacheKey() tells apart textures from code, which have no source.
  const QString key =
      Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9} {10}", source_, texture_.cacheKey(),
             pixels.width(), pixels.height(), color_.rgba(), fit_, radius_, uv_rect_.x(),
             uv_rect_.y(), uv_rect_.width(), uv_rect_.height());
  // Lists show the same few pictures many times over.
  QPixmap rendered;
  if (!QPixmapCache::find(key, &rendered)) {
    rendered = QPixmap::fromImage(Render(pixels));
    QPixmapCache::insert(key, rendered);
  }
  const QImage image = rendered.toImage();

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(image.rect());
  node->setRect(boundingRect());
  return node;
}

QImage Picture::Render(QSize pixels) const {
  QImage image = Blank(pixels);
  {
    QPainter painter(&image);
    // A vector image is drawn directly at its final size instead of being scaled as pixels.
    if (const QString file = Resources::ImageUrl(source_).path(); file.endsWith(".svg")) {
      QSvgRenderer svg(':' + file);
      const QRectF whole = Place(svg.viewBoxF().size(), uv_rect_, pixels, fit_);
      for (const QRectF& tile : Tiles(whole, uv_rect_)) svg.render(&painter, tile);
    } else if (const QImage original = texture(); !original.isNull()) {
      const QRectF whole = Place(original.size(), uv_rect_, pixels, fit_);
      const QSize size = whole.size().toSize();
      // Only shrunk beforehand: a thin strip, enlarged until it covers the area, takes gigabytes.
      const QImage shrunk = original.scaled(size.boundedTo(original.size()), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      for (const QRectF& tile : Tiles(whole, uv_rect_))
        painter.drawImage(QRect(tile.topLeft().toPoint(), size), shrunk);
    }
  }
  if (color_ != Qt::white) Tint(image, color_);
  // The radius is in item units: 20 on an item 100 wide that is rendered 250 pixels wide becomes
  // 50 pixels.
  return radius_ > 0 ? Rounded(image, radius_ * pixels.width() / width()) : image;
}

}  // namespace tavlin

#include "moc_picture.cpp"
