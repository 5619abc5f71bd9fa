/*
 * Describes key and value entries, the versioned property set that has `entries` at 1 and
 * `version` at 2, and two display options. The entry is nested and takes no number; the other two
 * are roots.
 */
#include "protocol/dto/settings.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema EntryDto::kSchema = Nested<EntryDto>("EntryDto", [](auto& o, auto field) {
  field(1, o.key);
  field(2, o.value);
});

constinit const Schema PropertiesDto::kSchema =
    Root<PropertiesDto>("PropertiesDto", 3621961612, [](auto& o, auto field) {
      field(1, o.entries);
      field(2, o.version);
    });

constinit const Schema ConfigOptionsDto::kSchema =
    Root<ConfigOptionsDto>("ConfigOptionsDto", 3983577955, [](auto& o, auto field) {
      field(1, o.showRecovery);
      field(2, o.isSelectableInHallOfFame);
    });

}  // namespace tavlin::dto
