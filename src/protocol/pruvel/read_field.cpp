/*
 * Reads the simple fields: the serializer id comes first and must suit the member, then the value
 * follows. A mismatch throws before the assignment, so the member keeps its old value.
 */
#include "protocol/pruvel/read_field.h"

namespace tavlin::pruvel {
namespace {

constexpr char kWrongKind[] = "The value is of another kind than its field";

int ReadUpTo32Bits(Reader& in, SerializerId serializer) {
  if (serializer == SerializerId::kInt) return in.readInt();
  // Keeps the low 16 bits, so a decoded 65535 becomes -1; the byte case below is unsigned, so 0xFF
  // stays 255.
  if (serializer == SerializerId::kShort) return static_cast<std::int16_t>(in.readInt());
  if (serializer == SerializerId::kByte) return in.readByte();
  Reader::Fail(kWrongKind);
}

}  // namespace

void ExpectSerializer(Reader& in, SerializerId expected) {
  if (in.ReadSerializerId() != expected) Reader::Fail(kWrongKind);
}

void ReadField(Reader& in, bool& value) {
  ExpectSerializer(in, SerializerId::kBoolean);
  value = in.readBoolean();
}

void ReadField(Reader& in, int& value) { value = ReadUpTo32Bits(in, in.ReadSerializerId()); }

void ReadField(Reader& in, qint64& value) {
  const SerializerId serializer = in.ReadSerializerId();
  // A long is the one integer kind that only this overload accepts.
  value = serializer == SerializerId::kLong ? in.readLong() : ReadUpTo32Bits(in, serializer);
}

void ReadField(Reader& in, float& value) {
  ExpectSerializer(in, SerializerId::kFloat);
  value = in.readFloat();
}

void ReadField(Reader& in, QString& value) {
  ExpectSerializer(in, SerializerId::kString);
  value = in.readString();
}

}  // namespace tavlin::pruvel
