/*
 * Appends encoded values to one byte array in call order, so a field's value must directly follow
 * its BeginField.
 */
#include "protocol/pruvel/writer.h"

#include <QtEndian>

namespace tavlin::pruvel {

void Writer::writeByte(std::uint8_t value) { bytes_.append(static_cast<char>(value)); }

void Writer::WriteVarInt(std::int64_t value) {
  // The sign moves to the lowest bit, which keeps small negatives short: 0, -1, 1, -2 become 0, 1,
  // 2, 3.
  auto zigzag = static_cast<std::uint64_t>((value << 1) ^ (value >> 63));
  // 300 becomes 600 and goes out as 0xD8 0x04, the top bit marking that more follows.
  for (; zigzag >= 0x80; zigzag >>= 7) writeByte(static_cast<std::uint8_t>(zigzag | 0x80));
  writeByte(static_cast<std::uint8_t>(zigzag));
}

void Writer::writeFloat(float value) {
  char bytes[sizeof value];
  qToLittleEndian(value, bytes);
  bytes_.append(bytes, sizeof bytes);
}

void Writer::writeString(const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  WriteVarInt(utf8.size());
  bytes_.append(utf8);
}

void Writer::BeginField(std::uint8_t element_id, SerializerId serializer) {
  writeByte(element_id);
  writeByte(static_cast<std::uint8_t>(serializer));
}

}  // namespace tavlin::pruvel
