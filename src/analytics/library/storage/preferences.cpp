#include "analytics/library/storage/preferences.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/versions.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace tavlin::analytics {
namespace {

// The file is little-endian: the format (16 bits), the GUID, the current and the oldest index
// (64 bits each) and, from format 2 on, the last schema known (32 bits). In that byte order
// QDataStream gives a GUID its usual mixed layout.
constexpr quint16 kFormat = 2;
constexpr quint16 kFormatWithoutSchema = 1;

template <typename T>
T Take(QDataStream& stream) {
  T value{};
  stream >> value;
  if (stream.status() != QDataStream::Ok) throw Error("The state file is too short");
  return value;
}

}  // namespace

Preferences::Preferences(const FileHelper& files) : files_(files) {
  Read();
  if (guid_.isNull()) CreateDefault();
  FixLateCurrentBatchIndex();
}

void Preferences::Read() {
  const QString path = files_.GetPreferencesFilePath();
  if (!files_.disk().Exists(path)) return;
  try {
    QDataStream stream(files_.disk().Read(path));
    stream.setByteOrder(QDataStream::LittleEndian);
    ReadValues(stream);
  } catch (const Error&) {
    LogHelper::LogException(std::current_exception(), "[Vintor] - Preferences - Read prefs failed");
  }
}

void Preferences::ReadValues(QDataStream& stream) {
  const auto format = Take<quint16>(stream);
  if (format != kFormat && format != kFormatWithoutSchema) {
    return LogHelper::LogError(
        Format("[Vintor] - Preferences - Cannot read preferences version {0}", format));
  }
  guid_ = Take<QUuid>(stream);
  SetCurrentBatchIndex(Take<quint64>(stream));
  SetOldestBatchIndex(Take<quint64>(stream));
  SetLastSchemaKnown(format == kFormat ? Take<quint32>(stream) : kKnownVersions.front());
}

void Preferences::CreateDefault() {
  guid_ = Random::Guid();
  SetCurrentBatchIndex(1);
  SetOldestBatchIndex(0);
  SetLastSchemaKnown(kSchemaVersion);
}

// The state file may be stale or damaged, and deliveries leave gaps among the batch files. The
// current index moves past every pending file, so that none is overwritten, and the search starts
// at the oldest schema that holds one. A file below the oldest index was delivered or dropped and
// only its deletion failed; it is passed over, and deleted once the logger is built, unless the
// state is too damaged to tell. The repair
// reaches the state file with the next change, as it is made again at each launch until then.
void Preferences::FixLateCurrentBatchIndex() {
  if (std::ranges::count(kKnownVersions, lastSchemaKnown_.load()) == 0) {
    lastSchemaKnown_ = kSchemaVersion;
  }
  const bool damaged = oldestBatchIndex_ > currentBatchIndex_;
  if (damaged) oldestBatchIndex_ = currentBatchIndex_.load();
  const quint64 first_pending = damaged ? 0 : oldestBatchIndex_.load();
  for (const quint32 schema : kKnownVersions) {
    for (const quint64 index : files_.ListBatches(schema, currentBatchIndex_)) {
      if (index < first_pending) continue;
      currentBatchIndex_ = std::max(currentBatchIndex_.load(), index + 1);
      if (damaged) oldestBatchIndex_ = std::min(oldestBatchIndex_.load(), index);
      lastSchemaKnown_ = std::min(lastSchemaKnown_.load(), schema);
    }
  }
}

bool Preferences::Write() {
  if (!dirty_.exchange(false)) return true;

  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  stream << kFormat << guid_ << CurrentBatchIndex() << OldestBatchIndex() << LastSchemaKnown();
  try {
    files_.Replace(files_.GetPreferencesFilePath(), bytes);
    return true;
  } catch (const Error&) {
    LogHelper::LogException(std::current_exception(), "[Vintor] - Preferences - Write failed");
    return false;
  }
}

}  // namespace tavlin::analytics
