#pragma once

// Turns a class's field table into its schema. The table is a lambda that calls
// `field(element id, member)` for each member, in the order in which they are written.

#include <cstdint>
#include <memory>

#include "protocol/pruvel/read_field.h"
#include "protocol/pruvel/schema.h"
#include "protocol/pruvel/write_field.h"

namespace tavlin::pruvel {

template <class T, class Table>
std::shared_ptr<void> ReadByTable(Reader& in) {
  auto object = std::make_shared<T>();
  in.EnterBody();
  // Fields may come in any order; in the usual one, a single pass over the table reads them all.
  for (std::uint8_t next = in.readByte(); next != kEndMarker;) {
    bool declared = false;
    Table()(*object, [&](std::uint8_t id, auto& member) {
      if (id != next) return;
      declared = true;
      ReadField(in, member);
      next = in.readByte();
    });
    if (!declared) {
      in.skipField();
      next = in.readByte();
    }
  }
  in.LeaveBody();
  return object;
}

template <class T, class Table>
void WriteByTable(Writer& out, const void* object) {
  Table()(*static_cast<const T*>(object),
          [&out](std::uint8_t id, const auto& member) { WriteField(out, id, member); });
  out.writeByte(kEndMarker);
}

/// A class that only occurs inside others.
template <class T, class Table>
constexpr Schema Nested(const char* name, Table) {
  return {name, std::nullopt, &ReadByTable<T, Table>, &WriteByTable<T, Table>};
}

/// A class that can be a whole message. Under `constinit`, a wrong root id does not compile.
template <class T, class Table>
constexpr Schema Root(const char* name, std::uint32_t root_id, Table table) {
  if (root_id != NameHash(name)) throw PruvelError("The root id belongs to another name");
  Schema schema = Nested<T>(name, table);
  schema.root_id = root_id;
  return schema;
}

}  // namespace tavlin::pruvel
