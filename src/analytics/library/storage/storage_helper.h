#pragma once

#include <QtGlobal>

#include <optional>

namespace tavlin::analytics::StorageHelper {

/// The free space of the data folder; none when it cannot be measured.
std::optional<quint64> AvailableBytesInPersistentDataPath();

}  // namespace tavlin::analytics::StorageHelper
