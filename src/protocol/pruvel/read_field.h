#pragma once

// Reads a field, from its serializer id on, into a member of each type that data objects use. A
// narrower integer is accepted for a wider one; any other mismatch fails the decode.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "protocol/dto/values.h"
#include "protocol/pruvel/reader.h"

namespace tavlin::pruvel {

inline void ExpectSerializer(Reader& in, SerializerId expected) {
  if (in.ReadSerializerId() != expected) Reader::FailWrongKind();
}

inline void ReadField(Reader& in, bool& value) {
  ExpectSerializer(in, SerializerId::kBoolean);
  value = in.readBoolean();
}

inline void ReadField(Reader& in, int& value) {
  const SerializerId serializer = in.ReadSerializerId();
  value = serializer == SerializerId::kInt ? in.readInt() : in.ReadWidened(serializer);
}

inline void ReadField(Reader& in, qint64& value) {
  const SerializerId serializer = in.ReadSerializerId();
  value = serializer == SerializerId::kLong ? in.readLong() : in.ReadWidened(serializer);
}

inline void ReadField(Reader& in, float& value) {
  ExpectSerializer(in, SerializerId::kFloat);
  value = in.readFloat();
}

inline void ReadField(Reader& in, QString& value) {
  ExpectSerializer(in, SerializerId::kString);
  value = in.readString();
}

template <class T>
std::shared_ptr<T> ReadBody(Reader& in) {
  return std::static_pointer_cast<T>(T::kSchema.read_body(in));
}

/// Reads an object whose type byte indexes `Types`. One of a later class is skipped, as null.
template <class... Types, class Target>
void ReadIndexedObject(Reader& in, Target& target) {
  const std::uint8_t type = in.readByte();
  if (type == kDeclaredType) Reader::Fail("The object does not name its type");
  std::uint8_t index = 0;
  if (((type == index++ && (target = ReadBody<Types>(in))) || ...)) return;
  in.SkipBody();
  target = nullptr;
}

template <class T>
void ReadEntry(Reader& in, dto::Ref<T>& entry) {
  ReadIndexedObject<T>(in, entry);
}

template <class... Types>
void ReadEntry(Reader& in, dto::OneOf<Types...>& entry) {
  ReadIndexedObject<Types...>(in, entry);
}

template <dto::Enumeration E>
void ReadField(Reader& in, E& value) {
  ExpectSerializer(in, SerializerId::kEnum);
  const std::uint8_t index = in.readByte();
  if (index >= NamesOf(value).size()) Reader::Fail("Enumeration index out of range");
  value = E{index};
}

template <class T>
void ReadField(Reader& in, dto::Ref<T>& value) {
  ExpectSerializer(in, SerializerId::kObject);
  if (in.readByte() != kDeclaredType) Reader::Fail("The field has no possible types");
  value = ReadBody<T>(in);
}

template <class... Types>
void ReadField(Reader& in, dto::OneOf<Types...>& value) {
  ExpectSerializer(in, SerializerId::kObject);
  ReadEntry(in, value);
}

template <class T>
void ReadField(Reader& in, dto::List<T>& list) {
  // The count is only a claim, which each level of a nested list could make anew.
  constexpr int kMostReserved = 256;

  ExpectSerializer(in, SerializerId::kList);
  const int count = in.ReadCount();
  list = dto::List<T>::Empty();
  list.reserve(std::min(count, kMostReserved));
  for (int i = 0; i < count; ++i) ReadEntry(in, list.emplace_back());
}

}  // namespace tavlin::pruvel
