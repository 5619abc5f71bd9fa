/*
 * Maps asset paths into Qt's resource system and reports a missing file through an empty result
 * instead of an error.
 */
#include "engine/core/resources.h"

#include <QDir>
#include <QFile>

namespace tavlin::Resources {
namespace {

QString FileOf(const QString& path) { return ":/assets/" + path; }

QString ImageFileOf(const QString& path) {
  // The order decides: when both files exist, the SVG wins.
  for (const char* suffix : {".svg", ".png"}) {
    if (QString file = FileOf("images/" + path + suffix); QFile::exists(file)) return file;
  }
  return {};
}

}  // namespace

std::optional<QByteArray> Read(const QString& path) {
  QFile file(FileOf(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QStringList List(const QString& folder) {
  QStringList paths = QDir(FileOf(folder)).entryList(QDir::Files, QDir::Name);
  // The listing holds bare names; with the folder in front, each can go straight to `Read`.
  for (QString& path : paths) path.prepend(folder + '/');
  return paths;
}

QUrl ImageUrl(const QString& path) {
  const QString file = ImageFileOf(path);
  // The file already starts with ":/", so "a" can become "qrc:/assets/images/a.png".
  return file.isEmpty() ? QUrl() : QUrl("qrc" + file);
}

QImage LoadImage(const QString& path) {
  const QString file = ImageFileOf(path);
  return file.isEmpty() ? QImage() : QImage(file);
}

}  // namespace tavlin::Resources
