#pragma once

#include <QJsonObject>

namespace tavlin {

/// Throws a `FormatError` that names `source` when the text is not a JSON object.
QJsonObject ParseJsonObject(const QByteArray& json, const QString& source);

/// The same for settings that somebody wrote by hand, which also may not give a key twice: JSON
/// readers keep one of the two without a word.
QJsonObject ParseAuthoredObject(const QByteArray& json, const QString& source);

/// The authored object in a file of `assets/`. Throws when the file is missing or malformed.
QJsonObject LoadJsonAsset(const QString& path);

}  // namespace tavlin
