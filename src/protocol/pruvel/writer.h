#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "protocol/pruvel/wire.h"

namespace tavlin::pruvel {

/// Collects the values of a message.
class Writer {
 public:
  void writeByte(std::uint8_t value);
  /// ZigZag gives a number the same bytes at any width, so this writes 32-bit values as well.
  void WriteVarInt(std::int64_t value);
  void writeFloat(float value);
  void writeString(const QString& value);
  void BeginField(std::uint8_t element_id, SerializerId serializer);

  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

}  // namespace tavlin::pruvel
