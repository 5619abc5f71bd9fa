#include "platform/storage/private_file.h"

#include <QSaveFile>

namespace tavlin {

bool WritePrivateFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(content) == content.size() && file.commit();
}

}  // namespace tavlin
