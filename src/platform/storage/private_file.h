#pragma once

#include <QByteArray>
#include <QString>

namespace tavlin {

/// Replaces a file with one that only its owner can read. A process that is killed meanwhile leaves
/// the old content or the new, never a mixture. False when the old content stays.
[[nodiscard]] bool WritePrivateFile(const QString& path, const QByteArray& content);

}  // namespace tavlin
