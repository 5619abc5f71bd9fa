#pragma once

#include <QMap>
#include <QString>

namespace tavlin::StringExtensions {

/// The key=value pairs of a text, separated by "&" or ",". Keys are trimmed; values keep their
/// quotes and backslashes. A key that comes twice is logged and ends the reading.
QMap<QString, QString> AsParamsDict(const QString& text);

}  // namespace tavlin::StringExtensions
