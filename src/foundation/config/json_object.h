#pragma once

#include <QJsonObject>

namespace tavlin {

/// Throws a `FormatError` that names `source` when the text is not a JSON object.
QJsonObject ParseJsonObject(const QByteArray& json, const QString& source);

/// The object in a file of `assets/`. Throws when the file is missing or malformed.
QJsonObject LoadJsonAsset(const QString& path);

}  // namespace tavlin
