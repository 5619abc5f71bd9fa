#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tavlin {

/// The key/value texts of one configuration reply, read as typed values in a format that does not
/// depend on the device's language.
class RemoteProperties {
 public:
  void Add(const QString& key, const QString& text) { texts_.insert(key, text); }

  /// Nothing when the key is missing, or, with a warning, when its text is not a `T`. `T` is bool,
  /// quint8, int, quint32, qint64, double or QString.
  template <typename T>
  std::optional<T> TryGetProperty(const QString& key) const;

 private:
  QHash<QString, QString> texts_;
};

}  // namespace tavlin
