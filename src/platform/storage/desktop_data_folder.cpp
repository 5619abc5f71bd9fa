#include "platform/storage/desktop_data_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "engine/core/format.h"

namespace tavlin {
namespace {

QString Resolve(const QString& path) {
  if (!path.isEmpty()) return QDir(path).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tavlin";
}

}  // namespace

DesktopDataFolder::DesktopDataFolder(const QString& path)
    : path_(Resolve(path)), lock_(path_ + "/client.lock") {
  if (!QDir().mkpath(path_)) throw Error(Format("cannot create the data folder {0}", path_));

  // A folder that already holds files may be shared on purpose, and is not ours to close.
  if (QDir(path_).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(path_, QFile::permissions(path_) & owner);
  }

  // Age never makes a lock stale; the death of its process does.
  lock_.setStaleLockTime(0);
  if (lock_.tryLock()) return;
  throw Error(Format(lock_.error() == QLockFile::LockFailedError
                         ? "another Tavlin is already using the data folder {0}"
                         : "cannot write to the data folder {0}",
                     path_));
}

}  // namespace tavlin
