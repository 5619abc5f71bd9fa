#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavlin {

/// Bad sequences become replacement characters. Unlike `QString::fromUtf8` it drops no leading
/// byte-order mark, so that a stored text comes back as it was written.
QString DecodeUtf8(QByteArrayView bytes);

/// Nothing for anything but standard Base64 with its padding.
std::optional<QByteArray> DecodeBase64(const QString& text);

}  // namespace tavlin
