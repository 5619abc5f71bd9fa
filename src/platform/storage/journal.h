#pragma once

#include <QJsonObject>
#include <QString>

namespace tavlin {

/// A file in the data folder with one JSON object a line, where a desktop layer notes what a
/// vendor's service would have been sent. A full journal is kept as "<name>.old" and starts afresh.
class Journal {
 public:
  explicit Journal(const QString& file_name);

  /// Adds the time, and writes off the main thread. A line that cannot be written is dropped.
  void Append(QJsonObject entry) const;

 private:
  QString path_;
};

}  // namespace tavlin
