/*
 * Maps batch indexes and schemas to paths and back, and replaces files by way of a draft. Names
 * hold only the last eight digits of an index, so ListBatches needs a nearby index to restore the
 * rest.
 */
#include "analytics/library/storage/file_helper.h"

#include "analytics/library/versions.h"
#include "engine/core/log.h"

namespace tavlin::analytics {
namespace {

constexpr QLatin1StringView kBatchPrefix("ka_batch_");
constexpr int kNameDigits = 8;
constexpr quint64 kNameCount = 100'000'000;

/// One name for each folder, so that a killed process leaves no growing litter.
QString DraftOf(const QString& path) { return path.section('/', 0, -2) + "/ka_draft.tmp"; }

// Tries the block of 100,000,000 that near lies in, then moves one block if that is closer. Near
// 100000005, the digits 99999998 first give 199999998 and then 99999998; near 99999998, the digits
// 00000003 give 100000003. The check against kNameCount keeps the subtraction from wrapping below
// zero.
quint64 IndexNear(quint64 near, quint64 last_digits) {
  const quint64 index = near - near % kNameCount + last_digits;
  if (index > near && index - near > kNameCount / 2 && index >= kNameCount) {
    return index - kNameCount;
  }
  return index < near && near - index > kNameCount / 2 ? index + kNameCount : index;
}

}  // namespace

QString FileHelper::GetRootPathForSchema(quint32 schema) const {
  // The oldest schema lies in the root folder itself, each later one in a subfolder named by its
  // number.
  return schema == kKnownVersions.front() ? root_path_ : root_path_ + '/' + ToText(schema);
}

QString FileHelper::GetPreferencesFilePath() const { return root_path_ + "/ka_prefs.dat"; }

QString FileHelper::GetBinaryFilePath(quint64 index, quint32 schema) const {
  return GetRootPathForSchema(schema) + '/' + kBatchPrefix +
         ToText(index % kNameCount).rightJustified(kNameDigits, '0') + ".bin";
}

void FileHelper::EnsureFolderForVersion(quint32 schema) const {
  Log::Guarded([&] {
    try {
      disk_.CreateFolder(GetRootPathForSchema(schema));
    } catch (const Error&) {
      std::throw_with_nested(Error("[Vintor] - cannot create root folder"));
    }
  });
}

std::vector<quint64> FileHelper::ListBatches(quint32 schema, quint64 near) const {
  // Asks for exactly eight digits and the plain ending, which leaves out the draft and the files
  // renamed to ".sent".
  const QString pattern = kBatchPrefix + QString("[0-9]").repeated(kNameDigits) + ".bin";
  std::vector<quint64> indexes;
  for (const QString& name : disk_.List(GetRootPathForSchema(schema), pattern)) {
    indexes.push_back(IndexNear(near, name.mid(kBatchPrefix.size(), kNameDigits).toULongLong()));
  }
  return indexes;
}

QStringList FileHelper::ListDelivered(quint32 schema) const {
  const QString folder = GetRootPathForSchema(schema);
  const QString pattern =
      DeliveredPathOf(kBatchPrefix + QString("[0-9]").repeated(kNameDigits) + ".bin");
  QStringList paths;
  for (const QString& name : disk_.List(folder, pattern)) paths << folder + '/' + name;
  return paths;
}

void FileHelper::Replace(const QString& path, const QByteArray& bytes) const {
  // The draft must be completely on the disk before it takes the final name. Files of one folder
  // share it, so their replacements must not overlap.
  disk_.Write(DraftOf(path), bytes);
  disk_.Rename(DraftOf(path), path);
}

void FileHelper::DiscardFailedWrite(const QString& path) const { disk_.Remove(DraftOf(path)); }

}  // namespace tavlin::analytics
