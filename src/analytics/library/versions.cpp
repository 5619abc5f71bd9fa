/*
 * Splits schema numbers into their parts and steps through the known versions.
 */
#include "analytics/library/versions.h"

#include <algorithm>

#include "engine/core/format.h"

namespace tavlin::analytics {

QString SchemaVersionText(quint32 schema) {
  return Format("{0}.{1}.{2}", schema / 10000, schema / 100 % 100, schema % 100);
}

std::optional<quint32> GetNextSchema(quint32 schema) {
  const auto known = std::ranges::find(kKnownVersions, schema);
  // The distance is 1 for the newest version and 0 for an unknown one.
  if (kKnownVersions.end() - known < 2) return std::nullopt;
  return *std::next(known);
}

}  // namespace tavlin::analytics
