/*
 * Puts plain values and strings on the wire behind a header of element id and serializer id, which
 * must name the encoding that the next call really uses.
 */
#include "protocol/pruvel/write_field.h"

namespace tavlin::pruvel {

void WriteField(Writer& out, std::uint8_t id, bool value) {
  out.BeginField(id, SerializerId::kBoolean);
  out.writeByte(value);
}

void WriteField(Writer& out, std::uint8_t id, int value) {
  out.BeginField(id, SerializerId::kInt);
  out.WriteVarInt(value);
}

void WriteField(Writer& out, std::uint8_t id, qint64 value) {
  out.BeginField(id, SerializerId::kLong);
  out.WriteVarInt(value);
}

void WriteField(Writer& out, std::uint8_t id, float value) {
  out.BeginField(id, SerializerId::kFloat);
  out.writeFloat(value);
}

void WriteField(Writer& out, std::uint8_t id, const QString& value) {
  // A null string leaves no trace in the message, while an empty one still goes out with length 0.
  if (value.isNull()) return;
  out.BeginField(id, SerializerId::kString);
  out.writeString(value);
}

}  // namespace tavlin::pruvel
