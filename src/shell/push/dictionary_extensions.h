#pragma once

#include <QVariantMap>

/// Typed readers of a payload's values, which may be texts, numbers or booleans. A value that is
/// missing or cannot be converted logs a warning and gives the fallback.
namespace tavlin::DictionaryExtensions {

bool GetValueOrElse(const QVariantMap& map, const QString& key, bool fallback);
int GetValueOrElse(const QVariantMap& map, const QString& key, int fallback);
qint64 GetValueOrElse(const QVariantMap& map, const QString& key, qint64 fallback);
QString GetValueOrElse(const QVariantMap& map, const QString& key, const QString& fallback);
/// Numbers separated by commas; empty parts are dropped.
QList<qint64> GetValueOrElse(const QVariantMap& map, const QString& key,
                             const QList<qint64>& fallback);

}  // namespace tavlin::DictionaryExtensions
