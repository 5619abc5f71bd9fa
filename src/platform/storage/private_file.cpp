#include "platform/storage/private_file.h"

#include <QSaveFile>

namespace tavlin {

bool WritePrivateFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  // Through a buffer, a write that a full disk cuts short still commits, and the file with it.
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(content) == content.size() && file.commit();
}

}  // namespace tavlin
