/*
 * Stamps each entry on the calling thread, then leaves the file work to the serial worker.
 * `IDataFolder` must be wired before a journal is constructed.
 */
#include "platform/storage/journal.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "engine/core/clock.h"
#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin {
namespace {

constexpr qint64 kMaxSize = 1024 * 1024;

void AppendLine(const QString& path, const QByteArray& line) {
  // Checked before the write, so a file can pass the limit by its last line.
  if (QFileInfo(path).size() > kMaxSize) {
    // `QFile::rename` refuses to replace an existing file.
    QFile::remove(path + ".old");
    QFile::rename(path, path + ".old");
  }
  QFile file(path);
  if (file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner)) file.write(line + '\n');
}

}  // namespace

Journal::Journal(const QString& file_name)
    : path_(Wiring::Get<IDataFolder>().FilePath(file_name)) {}

void Journal::Append(QJsonObject entry) const {
  entry["time"] = Time::UtcNow().toString(Qt::ISODateWithMs);
  // The path is copied, so the task may outlive the journal.
  RunOnWorker(Worker::kSerial, [path = path_, entry] {
    AppendLine(path, QJsonDocument(entry).toJson(QJsonDocument::Compact));
  });
}

}  // namespace tavlin
