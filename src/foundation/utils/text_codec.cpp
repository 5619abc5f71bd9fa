/*
 * Turns UTF-8 bytes and Base64 text into Qt values, making up for what Qt's own decoders drop or
 * let through.
 */
#include "foundation/utils/text_codec.h"

namespace tavlin {

QString DecodeUtf8(QByteArrayView bytes) {
  const QString mark = bytes.startsWith("\xEF\xBB\xBF") ? QChar(QChar::ByteOrderMark) : QString();
  return mark + QString::fromUtf8(bytes);
}

std::optional<QByteArray> DecodeBase64(const QString& text) {
  const auto result =
      QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
  // Qt accepts missing padding, so the length is checked too: "QUI=" passes, "QUI" does not.
  if (!result || text.size() % 4 != 0) return std::nullopt;
  return *result;
}

}  // namespace tavlin
