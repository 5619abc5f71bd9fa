/*
 * Walks a buffer with one moving offset and collects its entries, so lines once read are not read
 * again.
 */
#include "foundation/localization/byte_reader.h"

#include <QRegularExpression>

#include "foundation/utils/text_codec.h"

namespace tavlin {

std::optional<QString> ByteReader::ReadLine() {
  // Unsigned, because as a signed char the bytes of a non-ASCII letter would be negative and
  // skipped as control bytes.
  const auto next = [this] { return static_cast<uchar>(mBuffer_.at(mOffset_)); };
  while (canRead() && next() < ' ') ++mOffset_;
  if (!canRead()) return std::nullopt;

  const qsizetype start = mOffset_;
  while (canRead() && next() != '\r' && next() != '\n') ++mOffset_;
  return DecodeUtf8(QByteArrayView(mBuffer_).sliced(start, mOffset_ - start));
}

QHash<QString, QString> ByteReader::ReadDictionary() {
  // The first run of equals signs splits the line: "a=b=c" gives "a" and "b=c", and "a=" is no
  // entry.
  static const QRegularExpression kEntry("^(?!//)=*([^=]+)=++(.+)");
  QHash<QString, QString> texts;
  while (const auto line = ReadLine()) {
    if (const auto entry = kEntry.match(*line); entry.hasMatch()) {
      texts[entry.captured(1).trimmed()] = entry.captured(2).trimmed().replace("\\n", "\n");
    }
  }
  return texts;
}

}  // namespace tavlin
