/*
 * Encodes a member according to its type: overload resolution picks a WriteField, which emits the
 * header through the Writer and then the value. Objects continue through WriteObject into the
 * write_body of their own schema, and list entries get there through WriteEntry. Null and range
 * checks come before BeginField, because a header once appended is not taken back.
 */
#pragma once

// Writes a member of each type that data objects use as a field. A null member writes nothing.

#include <cstdint>

#include "protocol/dto/values.h"
#include "protocol/pruvel/errors.h"
#include "protocol/pruvel/writer.h"

namespace tavlin::pruvel {

void WriteField(Writer& out, std::uint8_t id, bool value);
void WriteField(Writer& out, std::uint8_t id, int value);
void WriteField(Writer& out, std::uint8_t id, qint64 value);
void WriteField(Writer& out, std::uint8_t id, float value);
void WriteField(Writer& out, std::uint8_t id, const QString& value);

/// Returns whether there was an object to write.
template <class T>
bool WriteObject(Writer& out, std::uint8_t type, const dto::Ref<T>& object) {
  if (!object) return false;
  out.writeByte(type);
  T::kSchema.write_body(out, object.get());
  return true;
}

// An entry of a one-class list carries type index 0, not the kDeclaredType that a single field of
// one class carries.
template <class T>
bool WriteEntry(Writer& out, const dto::Ref<T>& entry) {
  return WriteObject(out, 0, entry);
}

template <class... Types>
bool WriteEntry(Writer& out, const dto::OneOf<Types...>& entry) {
  std::uint8_t index = 0;
  // The fold stops at the first alternative that is set, and index counts those passed over: the
  // third of Types writes type byte 2.
  return (WriteObject(out, index++, entry.template As<Types>()) || ...);
}

template <dto::Enumeration E>
void WriteField(Writer& out, std::uint8_t id, E value) {
  const auto index = static_cast<std::uint8_t>(value);
  if (index >= NamesOf(value).size()) throw PruvelError("");
  out.BeginField(id, SerializerId::kEnum);
  out.writeByte(index);
}

template <class T>
void WriteField(Writer& out, std::uint8_t id, const dto::Ref<T>& value) {
  if (!value) return;
  out.BeginField(id, SerializerId::kObject);
  WriteObject(out, kDeclaredType, value);
}

template <class... Types>
void WriteField(Writer& out, std::uint8_t id, const dto::OneOf<Types...>& value) {
  if (!value) return;
  out.BeginField(id, SerializerId::kObject);
  WriteEntry(out, value);
}

template <class T>
void WriteField(Writer& out, std::uint8_t id, const dto::List<T>& list) {
  if (list.IsNull()) return;
  out.BeginField(id, SerializerId::kList);
  out.WriteVarInt(std::ssize(list));
  for (const auto& entry : list) {
    // The count is already written, so a null entry cannot be skipped and ends the encoding.
    if (!WriteEntry(out, entry)) throw PruvelError("List elements must be objects");
  }
}

}  // namespace tavlin::pruvel
