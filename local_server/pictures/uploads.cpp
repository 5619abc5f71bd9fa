#include "local_server/pictures/uploads.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <string_view>

#include "local_server/world/refusal.h"

namespace tavlin::server {
namespace {

constexpr char kPngHead[] = "\x89PNG\r\n\x1a\n";
constexpr char kJpegEnd[] = "\xFF\xD9";

/// By the first bytes: left to itself, Qt would offer them to every image plug-in it has, those
/// of formats that can hold a script among them.
const char* FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith(kPngHead)) return "png";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  return nullptr;
}

}  // namespace

void CheckPicture(const QByteArray& bytes) {
  Require(bytes.size() <= kLargestPicture, code::kPictureTooLarge, "the picture is too large");
  const char* format = FormatOf(bytes);
  Require(format != nullptr, code::kBadRequest, "the picture is neither a JPEG nor a PNG");
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  // Of its head alone: the decoder would make room for as many as it claims.
  const QSize size = reader.size();
  Require(!size.isEmpty(), code::kBadRequest,
          "the picture cannot be decoded: its head gives no size");
  Require(int64_t{size.width()} * size.height() <= kMostPicturePixels, code::kBadRequest,
          "the picture has too many pixels");
  QImage picture;
  if (!reader.read(&picture)) {
    throw Refusal(code::kBadRequest,
                  "the picture cannot be decoded: " + reader.errorString().toStdString());
  }
  // The decoder stops where the picture ends. Whatever came after it would be kept and served
  // unread.
  Require(buffer.pos() == bytes.size(), code::kBadRequest,
          "the picture is followed by bytes that are none of it");
  // Where a JPEG's bytes run out, its decoder makes up an end, and grey for what is missing.
  Require(format != std::string_view("jpeg") || bytes.endsWith(kJpegEnd), code::kBadRequest,
          "the picture is cut short");
}

QByteArray PictureType(const QByteArray& bytes) {
  return bytes.startsWith(kPngHead) ? "image/png" : "image/jpeg";
}

}  // namespace tavlin::server
