/*
 * Decodes the less simple values and skips fields that the caller does not know. Skipping walks
 * the same structure as reading: skipField, SkipObject and SkipBody call each other until the end
 * marker. The limits in EnterBody bound that recursion too.
 */
#include "protocol/pruvel/reader.h"

#include <QtEndian>

#include "protocol/pruvel/errors.h"

namespace tavlin::pruvel {
namespace {

/// A type byte and an end marker.
constexpr int kSmallestObject = 2;

}  // namespace

float Reader::readFloat() { return qFromLittleEndian<float>(Take(sizeof(float))); }

QString Reader::readString() { return texts_.Decode(ReadUtf8()); }

std::int32_t Reader::ReadWidened(SerializerId serializer) {
  if (serializer == SerializerId::kInt) return readInt();
  if (serializer == SerializerId::kShort) return static_cast<std::int16_t>(readInt());
  if (serializer == SerializerId::kByte) return readByte();
  FailWrongKind();
}

int Reader::ReadCount() {
  const std::int32_t count = readInt();
  // With 10 bytes left, at most 5 entries can follow; dividing the rest, not multiplying count,
  // avoids overflow.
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
    // These are all varints that end at the first byte below 0x80, so readLong() consumes any of
    // them.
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
  // Reached by a byte that matches no case, which leaves the size of its value unknown.
  Fail("No serializer for this id");
}

void Reader::SkipBody() {
  EnterBody();
  while (readByte() != kEndMarker) skipField();
  LeaveBody();
}

void Reader::Fail(const char* reason) { throw PruvelError(reason); }

void Reader::FailWrongKind() { Fail("The value is of another kind than its field"); }

QByteArrayView Reader::ReadUtf8() {
  const std::int32_t length = readInt();
  // Take() checks only the upper bound, so a negative length would move next_ backwards.
  if (length < 0) Fail("Negative text length");
  return {Take(length), length};
}

void Reader::SkipObject() {
  readByte();
  SkipBody();
}

}  // namespace tavlin::pruvel
