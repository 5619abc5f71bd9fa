#include "server_client/pictures/picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

namespace tavlin {
namespace {

/// Left to itself, Qt would offer the bytes to every image plug-in that is installed.
const char* FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
  return nullptr;
}

}  // namespace

QImage DecodePicture(const QByteArray& bytes) {
  const char* format = FormatOf(bytes);
  if (!format) return {};

  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);

  const QSize size = reader.size();
  if (size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
    return {};
  return reader.read();
}

}  // namespace tavlin
