#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace tavlin {

/// Reads a language file: UTF-8 lines of "key = text", with "//" comments and "\n" for a break.
class ByteReader {
 public:
  explicit ByteReader(QByteArray bytes) : mBuffer_(std::move(bytes)) {}

  bool canRead() const { return mOffset_ < mBuffer_.size(); }
  /// Skips blank lines and any control bytes in front of a line. Nothing at the end.
  std::optional<QString> ReadLine();
  /// All the remaining lines. One that is no entry is ignored, and a later entry wins.
  QHash<QString, QString> ReadDictionary();

 private:
  QByteArray mBuffer_;
  qsizetype mOffset_ = 0;
};

}  // namespace tavlin
