#include "foundation/preferences/user_preferences_binary.h"

#include <QtEndian>

#include "engine/core/log.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/utils/text_codec.h"

namespace tavlin {
namespace {

// A date is a count of 100 ns ticks since 0001-01-01, under two bits for its kind.
constexpr qint64 kTicksPerMillisecond = 10'000;
constexpr quint64 kUtcKind = 1ULL << 62;
constexpr quint64 kLocalKind = 1ULL << 63;

// A length is written seven bits at a time, lowest first; the top bit says that more follow.
constexpr quint8 kMoreFollows = 0x80;

template <typename T>
QByteArray LittleEndian(T value) {
  QByteArray bytes(sizeof(T), '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

}  // namespace

qint32 UserPreferencesBinaryReader::ReadInt() {
  return qFromLittleEndian<qint32>(ReadExactly(4).constData());
}

qint64 UserPreferencesBinaryReader::ReadLong() {
  return qFromLittleEndian<qint64>(ReadExactly(8).constData());
}

float UserPreferencesBinaryReader::ReadFloat() {
  return qFromLittleEndian<float>(ReadExactly(4).constData());
}

bool UserPreferencesBinaryReader::ReadBoolean() { return ReadExactly(1).at(0) != 0; }

QByteArray UserPreferencesBinaryReader::ReadBytes(int count) {
  if (count < 0) throw FormatError("A count of bytes cannot be negative");
  QByteArray bytes = blob_.mid(position_, count);
  position_ += bytes.size();
  return bytes;
}

std::optional<QString> UserPreferencesBinaryReader::ReadString() {
  if (!ReadBoolean()) return std::nullopt;
  return DecodeUtf8(ReadExactly(ReadLength()));
}

QDateTime UserPreferencesBinaryReader::ReadDateTime() {
  const auto stored = static_cast<quint64>(ReadLong());
  const auto ticks = static_cast<qint64>(stored & ~(kUtcKind | kLocalKind));
  const qint64 millis = ticks / kTicksPerMillisecond + DateTimeUtils::kMinUnixMillis;
  if (millis > DateTimeUtils::kMaxUnixMillis) throw FormatError("The date is out of range");
  return QDateTime::fromMSecsSinceEpoch(millis, stored & kLocalKind ? Qt::LocalTime : Qt::UTC);
}

QByteArray UserPreferencesBinaryReader::ReadExactly(int count) {
  QByteArray bytes = ReadBytes(count);
  if (bytes.size() < count) throw EndOfDataError();
  return bytes;
}

int UserPreferencesBinaryReader::ReadLength() {
  quint64 length = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const auto group = static_cast<quint8>(ReadExactly(1).at(0));
    length |= static_cast<quint64>(group % kMoreFollows) << shift;
    if (!std::in_range<int>(length)) break;
    if (group < kMoreFollows) return static_cast<int>(length);
  }
  throw FormatError("The length of a text is out of range");
}

void UserPreferencesBinaryWriter::WriteInt(qint32 value) { blob_ += LittleEndian(value); }
void UserPreferencesBinaryWriter::WriteLong(qint64 value) { blob_ += LittleEndian(value); }
void UserPreferencesBinaryWriter::WriteFloat(float value) { blob_ += LittleEndian(value); }
void UserPreferencesBinaryWriter::WriteBoolean(bool value) { blob_ += static_cast<char>(value); }

void UserPreferencesBinaryWriter::WriteString(const std::optional<QString>& text) {
  WriteBoolean(text.has_value());
  if (!text) return;
  const QByteArray bytes = text->toUtf8();
  qsizetype length = bytes.size();
  for (; length >= kMoreFollows; length >>= 7) blob_ += static_cast<char>(length | kMoreFollows);
  blob_ += static_cast<char>(length);
  blob_ += bytes;
}

void UserPreferencesBinaryWriter::WriteDateTime(const QDateTime& date) {
  if (!date.isValid()) return WriteLong(0);
  using DateTimeUtils::kMaxUnixMillis, DateTimeUtils::kMinUnixMillis;
  const qint64 millis = std::clamp(date.toMSecsSinceEpoch(), kMinUnixMillis, kMaxUnixMillis);
  const auto ticks = static_cast<quint64>((millis - kMinUnixMillis) * kTicksPerMillisecond);
  blob_ += LittleEndian(ticks | (date.timeSpec() == Qt::LocalTime ? kLocalKind : kUtcKind));
}

void UserPreferencesBinaryWriter::Save() {
  if (!userPreferenceService_) throw Error("There is no preference store to save " + key_ + " in");
  userPreferenceService_->SaveValue(key_, blob_);
}

std::optional<UserPreferencesBinaryReader> UserPreferencesBinaryHelper::GetReader(
    const UserPreferenceService* store, const QString& key, int formatVersion) {
  if (!store) {
    Log::Error("WARNING userPreferenceService is null");
    return std::nullopt;
  }
  const auto blob = store->LoadBinaryValue(key);
  if (!blob) return std::nullopt;

  UserPreferencesBinaryReader reader(*blob);
  try {
    if (const int found = reader.ReadInt(); found != formatVersion) {
      Log::Warning("invalid save format : {0}. Expecting {1}", found, formatVersion);
    }
  } catch (const EndOfDataError&) {
    SetAside(*store, key);
    return std::nullopt;
  }
  return reader;
}

void UserPreferencesBinaryHelper::SetAside(const UserPreferenceService& store, const QString& key) {
  store.SetAsideDamaged(key);
}

UserPreferencesBinaryWriter UserPreferencesBinaryHelper::GetWriter(UserPreferenceService* store,
                                                                   const QString& key,
                                                                   int formatVersion) {
  UserPreferencesBinaryWriter writer(store, key);
  writer.WriteInt(formatVersion);
  return writer;
}

}  // namespace tavlin
