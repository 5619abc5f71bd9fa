#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tavlin::analytics {

namespace PackageVersion {
inline constexpr char Version[] = "1.2.6";
}

/// The versions of the batch schema, oldest first. Only the last is written; files that an earlier
/// release left under the others are still delivered.
inline constexpr std::array<quint32, 4> kKnownVersions{10000, 20000, 20100, 20200};
inline constexpr quint32 kSchemaVersion = kKnownVersions.back();

/// "2.2.0" for 20200.
QString SchemaVersionText(quint32 schema);

/// None for the newest version and for an unknown one.
std::optional<quint32> GetNextSchema(quint32 schema);

}  // namespace tavlin::analytics
