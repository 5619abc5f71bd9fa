/*
 * Scans the QML files embedded under ":/qml" and takes from each text whether it is a singleton
 * and which template path it names. The first call to QmlFiles fills the list, and later calls
 * return the same one, so references into it stay valid.
 */
#include "engine/scene/qml_files.h"

#include <QDirIterator>
#include <QFile>

namespace tavlin::detail {
namespace {

constexpr QByteArrayView kTemplateMark = "// Template: ";

// Only the first marked line counts, and the mark must open it. Trimming also drops the "\r" of
// Windows line ends.
QString TemplatePath(const QByteArray& text) {
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
    if (line.startsWith(kTemplateMark)) {
      return QString::fromUtf8(line.sliced(kTemplateMark.size()).trimmed());
    }
    start = end + 1;
  }
  return {};
}

std::vector<QmlFile> ReadQmlFiles() {
  std::vector<QmlFile> files;
  for (QDirIterator found(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
       found.hasNext();) {
    const QString path = found.next();
    QFile file(path);
    // An unreadable file is still listed, as no singleton and without a template path.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The resource path starts with a colon, so ":/qml/A.qml" becomes "qrc:/qml/A.qml".
    files.push_back({.url = QUrl("qrc" + path),
                     .name = found.fileInfo().baseName().toUtf8(),
                     .singleton = text.contains("pragma Singleton"),
                     .template_path = TemplatePath(text)});
  }
  return files;
}

}  // namespace

const std::vector<QmlFile>& QmlFiles() {
  static const std::vector<QmlFile> files = ReadQmlFiles();
  return files;
}

}  // namespace tavlin::detail
