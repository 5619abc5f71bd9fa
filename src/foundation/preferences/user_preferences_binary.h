#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <type_traits>

#include "engine/core/format.h"

// A small record under one preference key: a format version, then little-endian values in the
// order in which the record's owner writes them.

namespace tavlin {

class UserPreferenceService;

class EndOfDataError : public Error {
 public:
  EndOfDataError() : Error("Unable to read beyond the end of the stream.") {}
};

/// Reading past the end is an `EndOfDataError`, and an impossible value a `FormatError`.
class UserPreferencesBinaryReader {
 public:
  explicit UserPreferencesBinaryReader(QByteArray blob) : blob_(std::move(blob)) {}

  qint32 ReadInt();
  qint64 ReadLong();
  float ReadFloat();
  bool ReadBoolean();
  /// Fewer than `count` when the blob ends first.
  QByteArray ReadBytes(int count);
  std::optional<QString> ReadString();
  /// A date that was stored as local comes back in local time, any other as UTC.
  QDateTime ReadDateTime();

 private:
  QByteArray ReadExactly(int count);
  int ReadLength();

  QByteArray blob_;
  qsizetype position_ = 0;
};

class UserPreferencesBinaryWriter {
 public:
  void WriteInt(qint32 value);
  void WriteLong(qint64 value);
  void WriteFloat(float value);
  void WriteBoolean(bool value);
  /// Without a length in front.
  void WriteBytes(const QByteArray& bytes) { blob_ += bytes; }
  void WriteString(const std::optional<QString>& text);
  /// An invalid date is written as the earliest one, 0001-01-01.
  void WriteDateTime(const QDateTime& date);

  /// Stores everything that was written so far.
  void Save();

 private:
  friend class UserPreferencesBinaryHelper;
  UserPreferencesBinaryWriter(UserPreferenceService* store, QString key)
      : userPreferenceService_(store), key_(std::move(key)) {}

  UserPreferenceService* userPreferenceService_;
  QString key_;
  QByteArray blob_;
};

class UserPreferencesBinaryHelper {
 public:
  /// Nothing when the key holds nothing, or a blob too short for its version, which is set aside.
  /// A blob of another version is read all the same.
  static std::optional<UserPreferencesBinaryReader> GetReader(const UserPreferenceService* store,
                                                              const QString& key,
                                                              int formatVersion);
  /// The record that `read` makes of the blob. A blob that `read` cannot make sense of, because it
  /// ends too soon or because `read` throws `FormatError` at a value, reads as nothing and is set
  /// aside.
  template <typename Read>
  static auto ReadRecord(const UserPreferenceService* store, const QString& key, int formatVersion,
                         Read read)
      -> std::optional<std::invoke_result_t<Read, UserPreferencesBinaryReader&>> {
    auto reader = GetReader(store, key, formatVersion);
    if (!reader) return std::nullopt;
    try {
      return read(*reader);
    } catch (const EndOfDataError&) {
    } catch (const FormatError&) {
    }
    SetAside(*store, key);
    return std::nullopt;
  }

  static UserPreferencesBinaryWriter GetWriter(UserPreferenceService* store, const QString& key,
                                               int formatVersion);

 private:
  static void SetAside(const UserPreferenceService& store, const QString& key);
};

}  // namespace tavlin
