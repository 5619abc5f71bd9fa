/*
 * Checks a file's size, format and dimensions before decoding it, then paints its centred square
 * onto white, scaled down where needed.
 */
#include "accounts/profile/picture_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace tavlin {
namespace {

constexpr qint64 kLargestFile = 20 << 20;
constexpr int kLongestSide = 8192;
constexpr int kUploadedSide = 512;

}  // namespace

QImage ReadProfilePicture(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || file.size() > kLargestFile) return {};

  QImageReader reader(path);
  // The content decides the format, so a wrong suffix neither helps nor harms.
  reader.setDecideFormatFromContent(true);
  if (reader.format() != "png" && reader.format() != "jpeg") return {};
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > kLongestSide) return {};

  const int crop = std::min(size.width(), size.height());
  // A picture of 4000 by 3000 is cropped to 3000 from x 500, y 0 and scaled to 512. One of 300 by
  // 200 becomes 200, as small pictures are not enlarged.
  const QSize target = QSize(crop, crop).boundedTo({kUploadedSide, kUploadedSide});
  reader.setClipRect({(size.width() - crop) / 2, (size.height() - crop) / 2, crop, crop});
  reader.setAutoTransform(true);
  const QImage square = reader.read();
  if (square.isNull()) return {};

  // JPEG would turn what is transparent black.
  QImage picture(target, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter(&picture).drawImage(
      0, 0, square.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return picture;
}

}  // namespace tavlin
