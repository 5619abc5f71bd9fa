#pragma once

#include <QString>

namespace tavlin {

/// Wires the desktop's implementation of every platform facility that has none yet. An empty
/// `data_folder` means the user's default. Throws an `Error` of one line when that cannot be used.
void InstallPlatform(const QString& data_folder);

}  // namespace tavlin
