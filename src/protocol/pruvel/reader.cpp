#include "protocol/pruvel/reader.h"

#include <QStringDecoder>
#include <QtEndian>

#include "protocol/pruvel/errors.h"

namespace tavlin::pruvel {
namespace {

/// A type byte and an end marker.
constexpr int kSmallestObject = 2;

constexpr char16_t kAlphabet[] =
    u"A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0"
    u"N\0O\0P\0Q\0R\0S\0T\0U\0V\0W\0X\0Y\0Z";

}  // namespace

float Reader::readFloat() { return qFromLittleEndian<float>(Take(sizeof(float))); }

QString Reader::readString() {
  const QByteArrayView utf8 = ReadUtf8();
  // Most texts of a game are single tiles, which need no allocation.
  if (utf8.size() == 1 && utf8[0] >= 'A' && utf8[0] <= 'Z') {
    return QString::fromRawData(reinterpret_cast<const QChar*>(&kAlphabet[2 * (utf8[0] - 'A')]), 1);
  }
  // The format has no byte-order mark, so a leading U+FEFF is text, which Qt would drop.
  if (utf8.startsWith("\xEF\xBB\xBF")) [[unlikely]] {
    using enum QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom).decode(utf8);
  }
  return QString::fromUtf8(utf8);
}

int Reader::ReadCount() {
  const std::int32_t count = readInt();
  if (count < 0 || count > (end_ - next_) / kSmallestObject) Fail("Invalid list count");
  return count;
}

void Reader::skipField() {
  using enum SerializerId;
  switch (ReadSerializerId()) {
    case kBoolean:
    case kByte:
    case kEnum:
      Take(1);
      return;
    case kFloat:
      Take(sizeof(float));
      return;
    case kDouble:
      Take(sizeof(double));
      return;
    case kShort:
    case kInt:
    case kLong:
      readLong();
      return;
    case kString:
      ReadUtf8();
      return;
    case kList:
      for (int left = ReadCount(); left > 0; --left) SkipObject();
      return;
    case kObject:
      SkipObject();
      return;
  }
  Fail("No serializer for this id");
}

void Reader::SkipBody() {
  EnterBody();
  while (readByte() != kEndMarker) skipField();
  LeaveBody();
}

void Reader::Fail(const char* reason) { throw PruvelError(reason); }

QByteArrayView Reader::ReadUtf8() {
  const std::int32_t length = readInt();
  if (length < 0) Fail("Negative text length");
  return {Take(length), length};
}

void Reader::SkipObject() {
  readByte();
  SkipBody();
}

}  // namespace tavlin::pruvel
