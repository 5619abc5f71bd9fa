/*
 * Carries out file operations through Qt, the standard library and POSIX, and turns their
 * different ways of reporting failure into an Error that names the path.
 */
#include "analytics/library/storage/file_system.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include <filesystem>

#include "engine/core/format.h"

namespace tavlin::analytics {
namespace {

[[noreturn]] void Fail(const QFile& file) {
  throw Error(Format("{0}: {1}", file.fileName(), file.errorString()));
}

}  // namespace

bool FileSystem::Exists(const QString& path) const { return QFile::exists(path); }

QStringList FileSystem::List(const QString& folder, const QString& pattern) const {
  return QDir(folder).entryList({pattern}, QDir::Files, QDir::Unsorted);
}

QByteArray FileSystem::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(file);
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got, so a failure halfway shows only in the error state.
  if (file.error() != QFile::NoError) Fail(file);
  return bytes;
}

void FileSystem::CreateFolder(const QString& path) {
  if (!QDir().mkpath(path)) throw Error(path + ": Cannot create the folder");
}

void FileSystem::Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // The order matters: flush hands Qt's buffer to the system, and only then can fdatasync force
  // those bytes to the disk.
  if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(bytes) != bytes.size() || !file.flush() || fdatasync(file.handle()) != 0) {
    Fail(file);
  }
}

void FileSystem::Rename(const QString& from, const QString& to) {
  // QFile refuses to replace a file.
  std::error_code error;
  std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
  if (error) throw Error(Format("{0}: {1}", to, error.message()));
}

void FileSystem::Remove(const QString& path) {
  QFile file(path);
  // Existence is checked after the attempt, so a file that was already gone is no failure.
  if (!file.remove() && file.exists()) Fail(file);
}

}  // namespace tavlin::analytics
